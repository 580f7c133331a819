import QtQuick
import Qelmara

// A labelled on/off switch. Its button's selected look means on: key it with `toggle.objectName`.
Item {
    property alias text: label.text
    property alias toggle: toggle

    width: parent ? parent.width : 0
    height: 96

    TextPro { id: label; width: parent.width - toggle.width - Theme.gap; height: parent.height; wrap: false; shrinkToFit: true }
    ButtonPro {
        id: toggle

        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 168
        height: Theme.tapSize

        Plate {
            anchors.centerIn: parent
            width: 150
            height: 68
            radius: 34
            color: toggle.selected ? Theme.green : Theme.paperDark
            borderColor: Theme.inkSoft
            borderWidth: 2

            TextPro {
                x: toggle.selected ? 22 : parent.width - width - 22
                anchors.verticalCenter: parent.verticalCenter
                text: toggle.selected ? "开" : "关"
                color: toggle.selected ? Theme.paperLight : Theme.inkSoft
                fontSize: Theme.fontSmall
            }
            Plate {
                x: toggle.selected ? parent.width - width - 6 : 6
                anchors.verticalCenter: parent.verticalCenter
                width: 56
                height: 56
                radius: 28
                color: Theme.paperLight
                borderColor: Theme.ink
                borderWidth: 3
            }
        }
    }
}
