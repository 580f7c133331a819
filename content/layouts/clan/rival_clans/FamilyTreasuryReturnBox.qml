import QtQuick
import Qelmara

// One item the player has picked from a rival clan's treasury, with its price in grace.
Item {
    width: parent ? parent.width : 440
    height: 150

    Card { anchors.fill: parent }
    ButtonPro {
        objectName: "btnp道具"
        x: 14
        y: 15
        width: 120
        height: 120

        QualityFrame { objectName: "go品框"; anchors.fill: parent; icon.objectName: "img道具"; frame.objectName: "img品框" }
        Picture { objectName: "img品质"; x: -4; y: -4; width: 44; height: 56 }
    }
    TextPro { objectName: "textp道具名称"; x: 148; y: 18; width: parent.width - 162; bold: true; wrap: false; shrinkToFit: true }
    Row {
        x: 148
        y: 80
        spacing: 8

        Caption { anchors.verticalCenter: parent.verticalCenter; text: "恩义" }
        TextPro { objectName: "textp道具价格"; anchors.verticalCenter: parent.verticalCenter; color: Theme.bad; bold: true }
    }
    ActionButton { objectName: "btnp退回"; x: parent.width - width - 14; y: 46; width: 130; height: 88; tone: "paper"; text: "退回"; fontSize: Theme.fontBody }
}
