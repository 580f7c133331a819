import QtQuick
import Qelmara

// A tick box with a label.
Selectable {
    id: toggle

    property bool isOn: false
    property string text
    // A component with a look of its own turns this off and follows `isOn`.
    property bool plainLook: true

    widget: "Toggle"
    implicitWidth: Math.max(Theme.tapSize, look.width)
    implicitHeight: Theme.tapSize

    Row {
        id: look

        visible: toggle.plainLook
        anchors.verticalCenter: parent.verticalCenter
        spacing: 16
        opacity: toggle.interactable ? 1 : 0.5

        Plate {
            width: 52
            height: 52
            radius: 8
            color: Theme.paperLight
            borderColor: Theme.inkSoft
            borderWidth: 4

            TextPro { visible: toggle.isOn; anchors.centerIn: parent; text: "✓"; fontSize: 48; bold: true; color: Theme.green }
        }
        TextPro { height: 52; text: toggle.text }
    }
}
