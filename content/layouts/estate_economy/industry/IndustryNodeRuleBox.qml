import QtQuick
import Qelmara

// One step of an industry node's scale: the level it needs and the chance it gives.
Item {
    width: 180
    height: 240

    Item {
        objectName: "go刻度尺"
        anchors.fill: parent

        Plate { y: 40; width: parent.width; height: 8; color: Theme.line }
        Plate { objectName: "go刻度点"; anchors.horizontalCenter: parent.horizontalCenter; y: 28; width: 32; height: 32; radius: 16; color: Theme.inkSoft }
    }
    Item {
        objectName: "rtf内容"
        y: 76; width: parent.width; height: 150

        ButtonPro {
            objectName: "btnp内容"
            anchors.fill: parent

            Item {
                objectName: "go内容"
                anchors.fill: parent

                Card { anchors.fill: parent; inset: true }
                TextPro { objectName: "textp需要建筑等级"; y: 18; width: parent.width; horizontalAlignment: Text.AlignHCenter }
            }
            Item {
                objectName: "go内容高亮"
                anchors.fill: parent

                Card { anchors.fill: parent; highlighted: true }
                TextPro { objectName: "textp掉落率高亮"; y: 78; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.green }
            }
        }
        Caption { objectName: "textp索引"; y: 100; width: parent.width; horizontalAlignment: Text.AlignHCenter }
    }
}
