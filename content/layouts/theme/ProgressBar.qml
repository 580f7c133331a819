import QtQuick
import Qelmara

// A bar that follows `value`, with room for its figures on it.
Slider {
    property alias label: label

    interactable: false
    implicitHeight: 40
    trackHeight: height

    OutlinedText { id: label; anchors.centerIn: parent; fontSize: Theme.fontSmall - 2 }
}
