import QtQuick
import Qelmara

// One war under way; a tap opens it.
ButtonPro {
    objectName: "btnp战争"
    width: 440
    height: 88

    Plate { anchors.fill: parent; radius: 12; color: Qt.alpha(Theme.vermilion, 0.92); borderColor: Theme.goldLight; borderWidth: 3 }
    Picture { x: 10; y: 8; width: 72; height: 72; source: "main_icon_faction" }
    TextPro {
        objectName: "textp战争名称"
        anchors { fill: parent; leftMargin: 92; rightMargin: 16 }
        verticalAlignment: Text.AlignVCenter
        color: Theme.paperLight
        bold: true
        wrap: false
        shrinkToFit: true
    }
}
