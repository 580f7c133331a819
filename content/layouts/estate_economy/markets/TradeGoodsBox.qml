import QtQuick
import Qelmara

// One good on the market's stall: its price this season, and what is left or is being sold to it.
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
    TextPro { objectName: "textp道具名称"; x: 182; y: 16; width: parent.width - x - 64; bold: true; wrap: false; shrinkToFit: true }
    Picture { objectName: "go价格贵"; x: parent.width - 58; y: 14; width: 44; height: 44; source: "sign_up"; color: Theme.vermilion }
    Picture { objectName: "go价格贱"; x: parent.width - 58; y: 14; width: 44; height: 44; source: "sign_down"; color: Theme.good }
    TextPro { objectName: "textp道具价格"; x: 182; y: 64; width: parent.width - x - 16; wrap: false; shrinkToFit: true }
    ActionButton { objectName: "btnp买入"; x: 182; y: 108; width: parent.width - x - 16; height: 80; text: "买入" }
    ActionButton { objectName: "btnp撤销"; x: 182; y: 108; width: parent.width - x - 16; height: 80; tone: "red"; text: "撤销" }
}
