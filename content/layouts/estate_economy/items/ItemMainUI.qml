import QtQuick
import Qelmara

// The family's storehouse: one bag at a time, fifteen cells a page.
PaperScreen {
    title: "库房"
    closeButton.objectName: "btnp关闭"

    Row {
        id: bags

        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        TabButton { objectName: "btnp珍品"; width: 260; text: "珍品" }
        TabButton { objectName: "btnp方药"; width: 260; text: "方药" }
        TabButton { objectName: "btnp特殊"; width: 260; text: "特殊" }
    }
    Card {
        id: sheet

        y: bags.height
        width: parent.width
        height: 960

        Row {
            id: kinds

            x: Theme.gap; y: Theme.gap
            spacing: 12

            Seed { objectName: "goItemMainSubBox"; ItemMainSubBox {} }
        }
        ScrollList {
            objectName: "sv道具"
            x: 34; y: kinds.y + Theme.tapSize + Theme.margin
            width: parent.width - 2 * x
            height: 3 * 214
            columns: 5
            spacing: 22

            ItemBox { height: 170 }
        }
        Caption {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
            text: "点选物品查看详情；末页锁住的格子可花元宝开启"
        }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; top: sheet.bottom; topMargin: Theme.margin }
        spacing: Theme.margin

        RoundButton { objectName: "btnp左"; width: 108; sign: "left" }
        Heading {
            objectName: "textp索引"
            width: 200
            height: 108
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        RoundButton { objectName: "btnp右"; width: 108; sign: "right" }
    }
}
