import QtQuick
import Qelmara

// One piece of the line of descent to the chosen person, drawn over the cords. Its shape is one of
// FamilyTreeFindBox's: 1 down, 2 down to the middle and on to the right, 3 in from the left and down, 4 across.
Item {
    id: piece

    component Trace: Plate { color: Theme.vermilion }

    property int shape: 0
    readonly property real thickness: 10
    readonly property real middleX: 80.5 - thickness / 2
    readonly property real middleY: height / 2 - thickness / 2

    width: 250
    height: 92

    Trace {
        visible: piece.shape >= 1 && piece.shape <= 3
        x: middleX
        y: piece.shape === 3 ? middleY : 0
        width: thickness
        height: piece.shape === 2 ? middleY + thickness : parent.height - y
    }
    Trace {
        visible: piece.shape >= 2
        x: piece.shape === 2 ? middleX : 0
        y: middleY
        width: piece.shape === 3 ? middleX + thickness : parent.width - x
        height: thickness
    }
}
