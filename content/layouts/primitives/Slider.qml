import QtQuick
import Qelmara

// A slider. With `interactable: false` it has no handle and is a progress bar.
Selectable {
    id: slider

    property real value: 0
    property real minValue: 0
    property real maxValue: 1
    property bool wholeNumbers: false
    property color fillColor: Theme.green
    property bool showHandle: interactable
    property real trackInset: showHandle ? 28 : 0
    property real trackHeight: 20
    // A bar that grows leftwards, such as the negative half of a balance. Turning the bar over instead would hand the
    // renderer a mirrored picture, which it can draw past the window's edge.
    property bool fillsFromRight: false
    // A component with a look of its own turns this off and follows `position`.
    property bool plainLook: true
    readonly property real position: maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0

    widget: "Slider"
    clickSoundPath: ""
    raycastTarget: interactable
    implicitWidth: 480
    implicitHeight: Theme.tapSize

    Plate {
        visible: slider.plainLook
        x: slider.trackInset
        width: slider.width - 2 * x
        height: slider.trackHeight
        anchors.verticalCenter: parent.verticalCenter
        radius: height / 2
        color: Theme.paperDark
        borderColor: Theme.inkSoft
        borderWidth: 2

        Plate {
            x: slider.fillsFromRight ? parent.width - width : 0
            width: parent.width * slider.position
            height: parent.height
            radius: parent.radius
            color: slider.fillColor
        }
        Plate {
            visible: slider.showHandle
            x: parent.width * slider.position - radius
            anchors.verticalCenter: parent.verticalCenter
            width: 56
            height: 56
            radius: 28
            color: slider.pressed ? Theme.paperDark : Theme.paperLight
            borderColor: Theme.ink
            borderWidth: 4
        }
    }
}
