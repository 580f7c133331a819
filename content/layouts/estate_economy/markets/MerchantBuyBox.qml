import QtQuick
import Qelmara

// One place on the merchant's shelf.
Item {
    width: 316
    height: 480

    Item {
        objectName: "gray置灰"
        anchors.fill: parent

        Card { anchors.fill: parent }
        ButtonPro {
            objectName: "btnp道具"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 22
            width: 180; height: 180

            QualityFrame { anchors.fill: parent; icon.objectName: "img道具"; frame.objectName: "img品框" }
        }
        Picture { objectName: "img品质"; x: 12; y: 8; width: 64; height: 80 }
        TextPro { objectName: "textp道具名称"; x: 12; y: 206; width: parent.width - 24; horizontalAlignment: Text.AlignHCenter; bold: true; wrap: false; shrinkToFit: true }
        // What the piece does, so that a name such as 地契 is not taken for the thing itself.
        TextPro { objectName: "textp道具功效"; x: 12; y: 252; width: parent.width - 24; height: 84; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; fontSize: Theme.fontSmall; color: Theme.inkSoft }
        TextPro { objectName: "textp道具价格"; x: 12; y: 336; width: parent.width - 24; horizontalAlignment: Text.AlignHCenter; wrap: false; shrinkToFit: true }
        ActionButton { objectName: "btnp购买"; anchors.horizontalCenter: parent.horizontalCenter; y: 384; width: 260; height: 88; tone: "gold"; text: "购买" }
        ButtonPro {
            objectName: "btnp已售出"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 384
            width: 260; height: 88

            Card { anchors.fill: parent; inset: true }
            TextPro { anchors.fill: parent; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; text: "已售出"; color: Theme.inkSoft }
        }
    }
    // Stamped across the picture, so that even turned it stays clear of the card's frame.
    Plate {
        objectName: "go售罄"
        x: 88; y: 80
        width: 140; height: 64
        rotation: -16
        radius: 10
        color: "transparent"
        borderColor: Theme.vermilion
        borderWidth: 4

        TextPro { anchors.fill: parent; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; text: "售罄"; color: Theme.vermilion; fontSize: Theme.fontHeading; bold: true }
    }
}
