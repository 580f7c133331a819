import QtQuick
import Qelmara

// One good a building offers in trade, and its price.
Item {
    width: 240
    height: 330

    Card { anchors.fill: parent; inset: true }
    Item { objectName: "goItemBox"; anchors.horizontalCenter: parent.horizontalCenter; y: 16; width: 170; height: 170; QualityFrame { anchors.fill: parent } }
    TextPro { objectName: "textp价格"; y: 196; width: parent.width; horizontalAlignment: Text.AlignHCenter }
    ActionButton { objectName: "btnp购买"; anchors.horizontalCenter: parent.horizontalCenter; y: 236; width: 200; height: 88; text: "购买" }
}
