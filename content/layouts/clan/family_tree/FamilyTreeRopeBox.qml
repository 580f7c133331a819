import QtQuick
import Qelmara

// One piece of the cords between a parent and its children, in the gap below the parent's row. Its shape is one of
// FamilyTreeRopeBox's: 1 down, 2 down and on to the right, 3 in from the left and down, 4 across, 5 across and down.
// Two cords draw them all, since a tree lays out hundreds of pieces.
Item {
    id: piece

    component Cord: Plate { color: Theme.wood }

    property int shape: 0
    readonly property real thickness: 6
    readonly property real middleX: 80.5 - thickness / 2
    readonly property real middleY: height / 2 - thickness / 2

    width: 250
    height: 92

    Cord {
        visible: piece.shape !== 0 && piece.shape !== 4
        x: middleX
        y: piece.shape === 3 || piece.shape === 5 ? middleY : 0
        width: thickness
        height: parent.height - y
    }
    Cord {
        visible: piece.shape >= 2
        x: piece.shape === 2 ? middleX : 0
        y: middleY
        width: piece.shape === 3 ? middleX + thickness : parent.width - x
        height: thickness
    }
}
