import QtQuick
import Qelmara

// The leaderboards of the platform. Each row opens a board; the scores themselves are the platform's to show.
PaperScreen {
    title: "排行榜"
    closeButton.objectName: "btnpClose"

    Caption {
        id: note

        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: "每到岁末，家族的成绩便记入各榜。"
    }
    ScrollArea {
        objectName: "scroll排行榜"
        anchors { fill: parent; topMargin: note.height + Theme.gap }

        Column {
            width: parent.width
            spacing: Theme.gap

            Seed { objectName: "goRankBox"; RankBox {} }
        }
    }
    EmptyState { objectName: "go无排行榜"; anchors.centerIn: parent; text: "暂无排行榜" }
}
