import QtQuick
import Qelmara

// One good in the family's bag: what the market would pay for it, and what the family holds or is buying.
Item {
    width: parent ? parent.width : 494
    height: 200

    Card { anchors.fill: parent }
    ButtonPro {
        objectName: "btnp道具"
        x: 16; y: 20
        width: 150; height: 150

        QualityFrame { anchors.fill: parent; icon.objectName: "img道具"; frame.objectName: "img品质"; count.objectName: "textp道具数量" }
    }
    TextPro { objectName: "textp道具名称"; x: 182; y: 16; width: parent.width - x - 16; bold: true; wrap: false; shrinkToFit: true }
    TextPro { objectName: "textp道具价格"; x: 182; y: 64; width: parent.width - x - 16; wrap: false; shrinkToFit: true }
    ActionButton { objectName: "btnp卖出"; x: 182; y: 108; width: parent.width - x - 16; height: 80; tone: "gold"; text: "卖出" }
    ActionButton { objectName: "btnp撤销"; x: 182; y: 108; width: parent.width - x - 16; height: 80; tone: "red"; text: "撤销" }
}
