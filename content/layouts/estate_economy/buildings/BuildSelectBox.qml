import QtQuick
import Qelmara

// One building in the overview: its picture, its level and its yearly figures.
Item {
    width: parent ? parent.width : 1008
    height: 300

    Card { anchors.fill: parent }
    Item {
        objectName: "rtf建筑"
        x: 16; y: 20
        width: 250; height: 250

        Picture { objectName: "img建筑"; anchors.fill: parent }
    }
    Chip { x: 24; y: 22; color: Theme.wood; label.objectName: "textp等级" }
    Column {
        x: 286; y: 26
        width: parent.width - x - 230
        spacing: 10

        Row {
            spacing: 14

            Heading { objectName: "textpName"; wrap: false }
            Chip { objectName: "go可打工标签"; text: "可打工"; color: Theme.blue }
            Chip { objectName: "go相邻标签"; text: "毗邻本家"; color: Theme.vermilion }
        }
        Caption { objectName: "textp类型"; width: parent.width }
        Column {
            objectName: "go产业"
            width: parent.width
            spacing: 6

            Row { spacing: 10; Caption { text: "原料端"; width: 150 } TextPro { objectName: "textp原料端" } }
            Row { spacing: 10; Caption { text: "加工端"; width: 150 } TextPro { objectName: "textp加工端" } }
            // An industry's figure is its specialty's progress to the next piece, not a year's yield: the row names it.
            Row {
                spacing: 10

                Caption { objectName: "textp年收名目"; text: "预计年收"; width: 150 }
                TextPro { objectName: "textp预计年收入" }
                // A workshop short of its raw good makes less than the capacity shown beside it.
                TextPro { objectName: "textp缺料"; wrap: false; color: Theme.bad }
            }
        }
        Column {
            objectName: "go学堂"
            width: parent.width
            spacing: 6

            Row { spacing: 10; Caption { text: "先生"; width: 130 } TextPro { objectName: "textp老师席位" } }
            Row { spacing: 10; Caption { text: "学生"; width: 130 } TextPro { objectName: "textp学生席位" } }
            TextPro { objectName: "textp预计学习加成" }
        }
    }
    ActionButton {
        objectName: "btnp前往"
        anchors { right: parent.right; rightMargin: 30; verticalCenter: parent.verticalCenter }
        width: 190
        text: "前往"

        RedDotComponent { objectName: "reddot前往" }
    }
}
