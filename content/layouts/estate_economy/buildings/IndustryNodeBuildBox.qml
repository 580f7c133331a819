import QtQuick
import Qelmara

// One industry node of the estate in a list: built, with its two stewards' marks, or waiting to be built.
Item {
    width: 320
    height: 420

    Card { anchors.fill: parent; inset: true }
    Item {
        objectName: "go已修建"
        anchors.fill: parent

        ButtonPro {
            objectName: "btnp建筑点击"
            anchors.fill: parent

            GrayscaleComponent {
                objectName: "gray建筑"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 16; width: 220; height: 220

                Picture { objectName: "img建筑"; anchors.fill: parent }
            }
            Heading { objectName: "textp名称等级"; x: 16; y: 246; width: parent.width - 32; horizontalAlignment: Text.AlignHCenter; wrap: false; shrinkToFit: true }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 300
                spacing: 8

                Picture { objectName: "img管事1实心"; width: 44; height: 44; source: "sign_heart"; color: Theme.vermilion }
                Picture { objectName: "img管事1虚心"; width: 44; height: 44; source: "sign_heart"; color: Theme.line }
                Picture { objectName: "img管事2实心"; width: 44; height: 44; source: "sign_heart"; color: Theme.vermilion }
                Picture { objectName: "img管事2虚心"; width: 44; height: 44; source: "sign_heart"; color: Theme.line }
            }
            TextPro { objectName: "textp数量"; x: 16; y: 356; width: parent.width - 32; horizontalAlignment: Text.AlignHCenter }

            RedDotComponent { objectName: "reddot已修建" }
        }
        RoundButton { objectName: "btnp建筑提示"; x: parent.width - 100; y: 8; width: 88; sign: "question" }
    }
    Item {
        objectName: "go待修建"
        anchors.fill: parent

        TextPro { objectName: "textp待修建建筑名称"; x: 16; y: 40; width: parent.width - 32; horizontalAlignment: Text.AlignHCenter; wrap: false; shrinkToFit: true }
        Caption { objectName: "textp解锁等级"; x: 16; y: 100; width: parent.width - 32; horizontalAlignment: Text.AlignHCenter }
        GrayscaleComponent {
            objectName: "gray待修建"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 170; width: 240; height: 120

            ActionButton {
                objectName: "btnp待修建"
                anchors.fill: parent
                text: "修建"
                caption.objectName: "textp建造价格"

                RedDotComponent { objectName: "reddot待修建" }
            }
        }
    }
}
