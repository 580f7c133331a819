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
    // A cell's hole: the hex and its bubble's round are lit inside the box, the rest of the box dimmed.
    property bool hexCut: false
    property real hexLeft
    property real hexTop
    property real hexWidth
    property real hexHeight
    property real roundX
    property real roundY
    property real roundRadius

    Item {
        anchors.fill: parent
        visible: mask.raycastTarget
        clip: true

        // One frame round the hole: four pieces meeting at its edges drew a dark seam across the whole screen there.
        Plate {
            visible: !mask.hexCut
            readonly property real reach: Math.max(mask.width, mask.height)

            x: mask.holeLeft - reach
            y: mask.holeTop - reach
            width: mask.holeRight - mask.holeLeft + 2 * reach
            height: mask.holeBottom - mask.holeTop + 2 * reach
            borderColor: mask.color
            borderWidth: reach
        }

        Canvas {
            id: cut

            // The whole dim in one picture, as the frame is: a picture of the box alone left a lit seam at its edge.
            anchors.fill: parent
            visible: mask.hexCut
            onPaint: {
                const ctx = getContext("2d");
                ctx.reset();
                ctx.fillStyle = mask.color;
                ctx.fillRect(0, 0, width, height);
                ctx.globalCompositeOperation = "destination-out";
                const l = mask.holeLeft + mask.hexLeft, t = mask.holeTop + mask.hexTop;
                const w = mask.hexWidth, h = mask.hexHeight;
                ctx.beginPath();
                ctx.moveTo(l + w / 2, t);
                ctx.lineTo(l + w, t + h / 4);
                ctx.lineTo(l + w, t + 3 * h / 4);
                ctx.lineTo(l + w / 2, t + h);
                ctx.lineTo(l, t + 3 * h / 4);
                ctx.lineTo(l, t + h / 4);
                ctx.closePath();
                ctx.fill();
                if (mask.roundRadius > 0) {
                    ctx.beginPath();
                    ctx.arc(mask.holeLeft + mask.roundX, mask.holeTop + mask.roundY, mask.roundRadius, 0, 2 * Math.PI);
                    ctx.fill();
                }
            }
        }
    }

    onHexCutChanged: cut.requestPaint()
    onHexLeftChanged: cut.requestPaint()
    onHexTopChanged: cut.requestPaint()
    onHexWidthChanged: cut.requestPaint()
    onHexHeightChanged: cut.requestPaint()
    onRoundXChanged: cut.requestPaint()
    onRoundYChanged: cut.requestPaint()
    onRoundRadiusChanged: cut.requestPaint()
    onHoleLeftChanged: cut.requestPaint()
    onHoleTopChanged: cut.requestPaint()
    onHoleRightChanged: cut.requestPaint()
    onHoleBottomChanged: cut.requestPaint()
    onColorChanged: cut.requestPaint()
}
