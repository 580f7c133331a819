import QtQuick
import Qelmara

Plate {
    width: words.width + 96
    height: Math.max(76, words.height + 24)
    radius: 38
    color: Qt.alpha(Theme.paperLight, 0.96)
    borderColor: Theme.gold
    borderWidth: 3

    TextPro {
        id: words
        objectName: "text内容"
        anchors.centerIn: parent
        horizontalAlignment: Text.AlignHCenter
    }
}
