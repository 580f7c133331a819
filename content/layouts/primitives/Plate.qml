import QtQuick
import Qelmara

// A Rectangle that follows the grey state and can stop touches.
Item {
    id: plate

    property color color: "transparent"
    property color borderColor: "transparent"
    property real borderWidth: 0
    property real radius: 0
    property bool gray: false
    property bool raycastTarget: false
    // Drawn at its own size first and then scaled as one picture: drawn straight at a fractional window scale, a rounded
    // plate can show a hairline gap where a rounded end meets its middle. The renderer takes that way only for a turned
    // rectangle, so the plate is turned by far less than a pixel.
    property bool drawnWhole: false

    function shown(tone: color): color {
        const level = 0.34 * tone.r + 0.5 * tone.g + 0.16 * tone.b
        return gray ? Qt.rgba(level, level, level, tone.a) : tone
    }

    Rectangle {
        anchors.fill: parent
        radius: plate.radius
        color: plate.shown(plate.color)
        border.color: plate.shown(plate.borderColor)
        border.width: plate.borderWidth
        rotation: plate.drawnWhole ? 0.0001 : 0
    }
}
