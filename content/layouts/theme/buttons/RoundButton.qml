import QtQuick
import Qelmara

// A medallion with a `sign` (close, back, plus, question, ...) or a painted `icon`, and its text underneath.
ButtonPro {
    id: button

    property string tone: "paper"
    property string sign
    property string icon
    property alias picture: picture

    implicitWidth: 96
    implicitHeight: implicitWidth
    // The label hangs below the medallion; a tap on it is a tap on the button, not on what lies beneath.
    containmentMask: touchArea

    Item {
        id: touchArea

        x: Math.min(0, label.x)
        width: Math.max(parent.width, label.x + label.width) - x
        height: label.text !== "" ? Math.max(parent.height, label.y + label.height) : parent.height
    }

    Picture {
        width: parent.width
        height: width
        source: "medallion_" + (button.selected ? "gold" : button.tone)
        scale: button.pressed ? 0.92 : 1
        opacity: button.interactable ? 1 : 0.5

        Picture {
            id: picture

            anchors.centerIn: parent
            width: parent.width * (button.icon !== "" ? 0.74 : 0.58)
            height: width
            source: button.icon !== "" ? button.icon : button.sign !== "" ? "sign_" + button.sign : ""
            color: button.icon !== "" ? "white" : button.tone === "paper" && !button.selected ? Theme.wood : Theme.paperLight
        }
    }
    OutlinedText { id: label; anchors.horizontalCenter: parent.horizontalCenter; y: parent.width - 22; text: button.text }
}
