import QtQuick
import Qelmara

// One step of character creation in the header: a seal when it is the current one, a plain ring when not.
// Give the two looks their keys from outside.
Item {
    id: step

    property string number
    property string text
    property alias current: current
    property alias other: other

    width: 300
    height: 108

    Item {
        id: current

        anchors.fill: parent

        Plate { x: 0; y: 6; width: 96; height: 96; radius: 48; color: Theme.vermilion; borderColor: Theme.goldLight; borderWidth: 4 }
        TextPro { x: 0; y: 6; width: 96; height: 96; horizontalAlignment: Text.AlignHCenter; text: step.number; fontSize: Theme.fontHeading; bold: true; color: Theme.paperLight }
        OutlinedText { x: 112; anchors.verticalCenter: parent.verticalCenter; text: step.text; fontSize: Theme.fontHeading }
    }
    Item {
        id: other

        anchors.fill: parent
        opacity: 0.75

        Plate { x: 6; y: 12; width: 84; height: 84; radius: 42; color: Theme.paperDark; borderColor: Theme.inkSoft; borderWidth: 3 }
        TextPro { x: 6; y: 12; width: 84; height: 84; horizontalAlignment: Text.AlignHCenter; text: step.number; fontSize: Theme.fontBody; color: Theme.inkSoft }
        OutlinedText { x: 112; anchors.verticalCenter: parent.verticalCenter; text: step.text; fontSize: Theme.fontBody }
    }
}
