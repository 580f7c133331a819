import QtQuick
import Qelmara

// The usual button. Green is for the main action, red for giving up or danger, gold for paying, paper for the rest.
ButtonPro {
    id: button

    // green, red, gold, blue or paper
    property string tone: "green"
    // A second, smaller line, for a price. It takes no room while it is empty or hidden.
    property alias caption: caption
    property alias label: label
    property real fontSize: Theme.fontHeading - 2

    implicitWidth: 320
    implicitHeight: 104
    textColor: tone === "paper" && !selected ? Theme.ink : Theme.paperLight

    Item {
        anchors.fill: parent
        scale: button.pressed ? 0.95 : 1
        opacity: button.interactable ? 1 : 0.55

        Picture {
            anchors.fill: parent
            source: "button_" + (button.selected ? "gold" : button.tone)
            mode: Picture.Sliced
            slice: 32
            gray: button.gray || !button.interactable
        }
        Column {
            anchors { centerIn: parent; verticalCenterOffset: -3 }
            width: parent.width - 44

            TextPro {
                id: label

                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: button.text
                color: button.textColor
                fontSize: button.fontSize
                lineHeight: 1.05
                bold: true
                wrap: false
                shrinkToFit: true
            }
            TextPro {
                id: caption

                width: parent.width
                height: text === "" ? 0 : implicitHeight
                horizontalAlignment: Text.AlignHCenter
                color: button.textColor
                fontSize: Theme.fontSmall
                lineHeight: 1.05
                wrap: false
                shrinkToFit: true
            }
        }
    }
}
