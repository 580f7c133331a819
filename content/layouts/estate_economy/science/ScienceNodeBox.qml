import QtQuick
import Qelmara

// One tech of a tree, with the lines down to the techs that it opens.
Item {
    width: 220
    height: 180

    // Elbows to the three columns below: down from this tech, across, and down to the next one.
    Item {
        objectName: "go垂线"
        anchors.fill: parent

        Plate { x: 107; y: parent.height; width: 6; height: 50; color: Theme.line }
    }
    Item {
        objectName: "go左连线"
        anchors.fill: parent

        Plate { x: 107; y: parent.height; width: 6; height: 25; color: Theme.line }
        Plate { x: 107 - 300; y: parent.height + 22; width: 306; height: 6; color: Theme.line }
        Plate { x: 107 - 300; y: parent.height + 22; width: 6; height: 28; color: Theme.line }
    }
    Item {
        objectName: "go右连线"
        anchors.fill: parent

        Plate { x: 107; y: parent.height; width: 6; height: 25; color: Theme.line }
        Plate { x: 107; y: parent.height + 22; width: 306; height: 6; color: Theme.line }
        Plate { x: 107 + 300; y: parent.height + 22; width: 6; height: 28; color: Theme.line }
    }
    ButtonPro {
        id: tech

        objectName: "btnp科技"
        anchors.fill: parent

        GrayscaleComponent {
            objectName: "gray科技"
            anchors.fill: parent

            Card { anchors.fill: parent; highlighted: tech.selected }
            Picture { objectName: "img图标"; anchors.horizontalCenter: parent.horizontalCenter; y: 8; width: 88; height: 88 }
            TextPro { objectName: "textp节点名称"; y: 94; width: parent.width; horizontalAlignment: Text.AlignHCenter; bold: true; wrap: false; shrinkToFit: true }
            Caption { objectName: "textp节点进度"; y: 132; width: parent.width; horizontalAlignment: Text.AlignHCenter }
        }
        RedDotComponent { objectName: "reddotDot" }
    }
}
