import QtQuick
import Qelmara

Plate {
    width: words.width + 96
    // Slim, so that it finds a band between a crowded page's lines.
    height: Math.max(60, words.height + 14)
    radius: height / 2
    color: Qt.alpha(Theme.paperLight, 0.96)
    borderColor: Theme.gold
    borderWidth: 3
    drawnWhole: true

    TextPro {
        id: words
        objectName: "text内容"
        anchors.centerIn: parent
        horizontalAlignment: Text.AlignHCenter
    }
}
