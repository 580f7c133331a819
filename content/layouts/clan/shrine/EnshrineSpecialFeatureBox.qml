import QtQuick
import Qelmara

// A blessing that a manifest spirit can grant.
Item {
    width: parent ? parent.width : 1000
    height: 150

    Card { anchors.fill: parent; inset: true }
    GrayscaleComponent {
        objectName: "gray图标"
        x: 18
        y: 19
        width: 112
        height: 112

        Picture { objectName: "img图标"; anchors.fill: parent }
    }
    TextPro { objectName: "textp内容"; x: 148; width: parent.width - 420; height: parent.height; fontSize: Theme.fontSmall; lineHeight: 1.1 }
    GrayscaleComponent {
        objectName: "gray特殊功能"
        x: parent.width - 252
        y: 31
        width: 232
        height: Theme.tapSize

        ActionButton { objectName: "btnp特殊功能"; anchors.fill: parent; tone: "gold"; fontSize: Theme.fontSmall }
    }
    ActionButton { objectName: "btnp已激活"; x: parent.width - 252; y: 31; width: 232; height: Theme.tapSize; tone: "paper"; text: "已激活"; fontSize: Theme.fontSmall; interactable: false }
}
