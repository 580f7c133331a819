import QtQuick
import Qelmara

// Dims and blocks its area, but for one hole.
Item {
    id: mask

    property string widget: "GuideHollowMask"
    property bool raycastTarget: false
    property color color: Theme.dim
    property real duration: 0.35
    // The edges of the hole as it is drawn, from the top left. Code sets them.
    property real holeLeft
    property real holeRight
    property real holeTop
    property real holeBottom

    Item {
        anchors.fill: parent
        visible: mask.raycastTarget
        clip: true

        // The four bands round the hole as one frame: four pieces meeting at its edges drew a dark seam across the
        // whole screen there.
        Plate {
            readonly property real reach: Math.max(mask.width, mask.height)

            x: mask.holeLeft - reach
            y: mask.holeTop - reach
            width: mask.holeRight - mask.holeLeft + 2 * reach
            height: mask.holeBottom - mask.holeTop + 2 * reach
            borderColor: mask.color
            borderWidth: reach
        }
    }
}
