import QtQuick
import Qelmara

// The site itself: its picture with the hidden spots, its level and what the next costs, and the industry it helps.
UITab {
    uiName: "HistoricScenicLevelUI"
    anchors.fill: parent

    Card {
        id: scene

        width: parent.width
        height: 660

        Picture { objectName: "tex贴图"; x: 16; y: 16; width: parent.width - 32; height: parent.height - 32; mode: Picture.Fit }
        Item {
            objectName: "rtf探秘区"
            x: 90; y: 90
            width: parent.width - 180; height: parent.height - 200

            Seed { objectName: "goHistoricScenicExploreBox"; HistoricScenicExploreBox {} }
        }
        Plate {
            x: 28; y: 28
            width: 300; height: 72
            radius: 12
            color: "#C0FBF5E6"
            borderColor: Theme.line
            borderWidth: 2

            TextPro { objectName: "textp探秘线索"; anchors.centerIn: parent; bold: true }
            RedDotComponent { objectName: "reddot寻幽探秘" }
        }
        RoundButton { objectName: "btnp寻幽探秘玩法"; x: parent.width - 124; y: 28; width: 96; sign: "question" }
    }
    Card {
        id: levelCard

        y: scene.height + Theme.gap
        width: parent.width
        height: 300

        Heading { objectName: "textp等级"; x: 32; y: 24 }
        RoundButton { objectName: "btnp名胜等级玩法"; x: 300; y: 12; width: 88; sign: "question" }
        TextPro { objectName: "textp探秘上限"; x: 32; y: 112 }
        TextPro { objectName: "textp探秘增加"; x: 32; y: 180; width: 560; wrap: false; shrinkToFit: true }
        GrayscaleComponent {
            objectName: "gray升级名胜"
            anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
            width: 340; height: 150

            ActionButton {
                objectName: "btnp升级名胜"
                anchors.fill: parent
                tone: "gold"
                text: "升级名胜"
                caption.objectName: "textp升级价格"

                RedDotComponent { objectName: "reddot升级名胜" }
            }
        }
        Column {
            objectName: "go已满级"
            anchors { right: parent.right; rightMargin: 40; verticalCenter: parent.verticalCenter }
            spacing: 8

            Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 96; height: 96; source: "keju_passed" }
            Caption { text: "已至最高等级" }
        }
    }
    Card {
        y: levelCard.y + levelCard.height + Theme.gap
        width: parent.width
        height: 250

        ItemBox { objectName: "go加成道具"; x: 28; anchors.verticalCenter: parent.verticalCenter; width: 160; height: 160 }
        TextPro { objectName: "textp加成道具"; x: 214; y: 40; width: 420; wrap: false; shrinkToFit: true }
        TextPro { objectName: "textp名产激活"; x: 214; y: 110; width: 420; color: Theme.good; wrap: false; shrinkToFit: true }
        RoundButton { objectName: "btnp产业加成玩法"; x: 214; y: 160; width: 72; sign: "question" }
        GrayscaleComponent {
            objectName: "gray切换行业"
            anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
            width: 300; height: 110

            ActionButton { objectName: "btnp切换行业"; anchors.fill: parent; tone: "blue"; text: "切换行业" }
        }
    }
}
