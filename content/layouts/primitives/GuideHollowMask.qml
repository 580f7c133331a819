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
        visible: mask.raycastTarget

        Plate { color: mask.color; width: mask.width; height: mask.holeTop }
        Plate { color: mask.color; y: mask.holeBottom; width: mask.width; height: mask.height - y }
        Plate { color: mask.color; y: mask.holeTop; width: mask.holeLeft; height: mask.holeBottom - y }
        Plate { color: mask.color; x: mask.holeRight; y: mask.holeTop; width: mask.width - x; height: mask.holeBottom - y }
    }
}
