import QtQuick
import Qelmara

// One sub-kind of a bag.
Item {
    width: 180
    height: Theme.tapSize

    Chip { anchors.fill: parent; anchors.margins: 4; color: Theme.paperDark; visible: !tab.selected }
    Chip { anchors.fill: parent; anchors.margins: 4; color: Theme.green; visible: tab.selected }
    ButtonPro {
        id: tab

        objectName: "btnpClick"
        anchors.fill: parent

        TextPro {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: tab.text
            color: tab.selected ? Theme.paperLight : Theme.ink
            wrap: false
            shrinkToFit: true
        }
    }
}
