import QtQuick
import Qelmara

// The area in which a floating stick can be held.
Item {
    id: joystick

    property string widget: "Joystick"
    property bool raycastTarget: true
    property real reach: 110
    // The engine sets these three.
    property bool pressed: false
    property real horizontal: 0
    property real vertical: 0
    readonly property Item stick: base

    Plate {
        id: base

        anchors.centerIn: parent
        width: 2 * joystick.reach
        height: width
        radius: joystick.reach
        color: Theme.paperDark
        borderColor: Theme.inkSoft
        borderWidth: 4
        opacity: joystick.pressed ? 0.9 : 0.5

        Plate {
            x: (1 + joystick.horizontal) * joystick.reach - radius
            y: (1 - joystick.vertical) * joystick.reach - radius
            width: joystick.reach
            height: width
            radius: width / 2
            color: Theme.green
            borderColor: Theme.ink
            borderWidth: 4
        }
    }
}
