import QtQuick
import Qelmara

// One scheme that a neighbouring clan offers, with its reward and the button that takes it up.
Item {
    width: parent ? parent.width : 1008
    height: 330

    Card { anchors.fill: parent }
    Picture { objectName: "img行为图标"; x: 24; y: 28; width: 128; height: 128 }
    TextPro { objectName: "textp名称"; x: 176; y: 30; width: parent.width - 420; fontSize: Theme.fontTitle; bold: true; wrap: false; shrinkToFit: true }
    Chip { objectName: "textp难度"; x: parent.width - width - 28; y: 38; text: "邻族相邀"; color: Theme.wood }
    TextPro { objectName: "textp描述"; x: 176; y: 104; width: parent.width - 204; height: 120; color: Theme.inkSoft }
    Row {
        x: 24
        y: 238
        spacing: 12

        Caption { anchors.verticalCenter: parent.verticalCenter; text: "事成可得" }
        TextPro { objectName: "textp奖励"; anchors.verticalCenter: parent.verticalCenter; color: Theme.good; bold: true }
    }
    Item {
        objectName: "gray接取"
        x: parent.width - 280 - 24
        y: 214
        width: 280
        height: 96

        ActionButton { objectName: "btnp接取"; anchors.fill: parent; text: "接取" }
    }
}
