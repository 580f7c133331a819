import QtQuick
import Qelmara

// One leaderboard with its two boards.
Item {
    width: parent ? parent.width : 1000
    height: 176

    Card { anchors.fill: parent }
    Picture { x: 28; anchors.verticalCenter: parent.verticalCenter; width: 112; height: 112; source: "main_icon_rank" }
    Row {
        x: 156
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        TextPro { objectName: "textp名字"; fontSize: Theme.fontHeading; bold: true }
        Chip { objectName: "go已上榜"; anchors.verticalCenter: parent.verticalCenter; color: Theme.vermilion; text: "已上榜" }
    }
    Row {
        anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
        spacing: Theme.gap

        ActionButton { objectName: "btnp总榜"; width: 200; height: Theme.tapSize + 8; text: "总榜" }
        ActionButton { objectName: "btnp好友"; width: 200; height: Theme.tapSize + 8; text: "好友榜"; tone: "paper" }
    }
}
