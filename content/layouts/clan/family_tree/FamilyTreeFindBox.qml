import QtQuick
import Qelmara

// One piece of the line of descent to the chosen person, drawn over the cords.
Item {
    component Trace: Plate { color: Theme.vermilion }

    readonly property real thickness: 10
    readonly property real middleX: 80.5 - thickness / 2
    readonly property real middleY: height / 2 - thickness / 2

    width: 250
    height: 92

    Item {
        objectName: "go竖线"
        anchors.fill: parent

        Trace { x: middleX; width: thickness; height: parent.height }
    }
    Item {
        objectName: "go竖线转横线"
        anchors.fill: parent

        Trace { x: middleX; width: thickness; height: middleY + thickness }
        Trace { x: middleX; y: middleY; width: parent.width - x; height: thickness }
    }
    Item {
        objectName: "go横线转竖线"
        anchors.fill: parent

        Trace { y: middleY; width: middleX + thickness; height: thickness }
        Trace { x: middleX; y: middleY; width: thickness; height: parent.height - y }
    }
    Item {
        objectName: "go横线"
        anchors.fill: parent

        Trace { y: middleY; width: parent.width; height: thickness }
    }
}
