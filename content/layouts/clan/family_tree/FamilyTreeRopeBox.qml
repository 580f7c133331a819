import QtQuick
import Qelmara

// One piece of the cords between a parent and its children, in the gap below the parent's row.
Item {
    component Cord: Plate { color: Theme.wood }

    readonly property real thickness: 6
    readonly property real middleX: 80.5 - thickness / 2
    readonly property real middleY: height / 2 - thickness / 2

    width: 250
    height: 92

    Item {
        objectName: "go竖线"
        anchors.fill: parent

        Cord { x: middleX; width: thickness; height: parent.height }
    }
    Item {
        objectName: "go竖中横线"
        anchors.fill: parent

        Cord { x: middleX; width: thickness; height: parent.height }
        Cord { x: middleX; y: middleY; width: parent.width - x; height: thickness }
    }
    Item {
        objectName: "go短横线转竖线"
        anchors.fill: parent

        Cord { y: middleY; width: middleX + thickness; height: thickness }
        Cord { x: middleX; y: middleY; width: thickness; height: parent.height - y }
    }
    Item {
        objectName: "go横线"
        anchors.fill: parent

        Cord { y: middleY; width: parent.width; height: thickness }
    }
    Item {
        objectName: "go长横线中竖线"
        anchors.fill: parent

        Cord { y: middleY; width: parent.width; height: thickness }
        Cord { x: middleX; y: middleY; width: thickness; height: parent.height - y }
    }
}
