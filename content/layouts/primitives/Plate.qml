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
    }
}
