import QtQuick
import Qelmara

// The scenic sites of the world, by level and by restoration.
UITab {
    uiName: "SummaryHistoricScenicUI"
    anchors.fill: parent

    Card {
        id: head

        width: parent.width
        height: 104

        TextPro { x: 36; anchors.verticalCenter: parent.verticalCenter; text: "名胜"; color: Theme.wood; bold: true }
        SummarySortHeader { objectName: "btnp名胜等级排序"; x: 330; anchors.verticalCenter: parent.verticalCenter; text: "等级"; arrow.objectName: "img名胜等级排序" }
        SummarySortHeader { objectName: "btnp修缮等级排序"; x: 590; anchors.verticalCenter: parent.verticalCenter; text: "修缮"; arrow.objectName: "img修缮等级排序" }
    }
    ScrollList {
        objectName: "sv总览"
        y: head.height + 12
        width: parent.width
        height: parent.height - y
        spacing: 10

        SummaryHistoricScenicBox {}
    }
}
