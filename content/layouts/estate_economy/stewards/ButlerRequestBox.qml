import QtQuick
import Qelmara

// One petition: who it is about, what it says, and the button that deals with it.
Card {
    height: 270

    ButtonPro {
        objectName: "btnpRole"
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 160
        height: 160

        RoundPortrait { objectName: "avatarRoleMask"; anchors.centerIn: parent; width: 150 }
    }
    TextPro {
        objectName: "textp内容"
        x: 200
        width: parent.width - x - 230
        height: parent.height
        verticalAlignment: Text.AlignVCenter
        lineHeight: 1.1
        shrinkToFit: true
    }
    GrayscaleComponent {
        objectName: "gray批示"
        anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
        width: 190
        height: 104

        ActionButton { objectName: "btnp批示"; anchors.fill: parent; tone: "gold"; text: "批示" }
    }
    GrayscaleComponent {
        objectName: "gray阅读"
        anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
        width: 190
        height: 104

        ActionButton { objectName: "btnp阅读"; anchors.fill: parent; text: "阅读" }
    }
}
