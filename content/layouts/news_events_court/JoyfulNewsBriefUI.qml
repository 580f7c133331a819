import QtQuick
import Qelmara

// The lines of this year's brief, in the order they came.
UITab {
    uiName: "JoyfulNewsBriefUI"
    anchors.fill: parent

    ScrollArea {
        objectName: "scroll近闻"
        anchors.fill: parent

        Column {
            width: parent.width
            spacing: 14

            Seed { objectName: "goJoyfulBriefBox"; JoyfulBriefBox {} }
        }
    }
    EmptyState {
        objectName: "go无近闻"
        anchors.centerIn: parent
        text: "本年风平浪静，暂无近闻"
    }
}
