import QtQuick
import Qelmara

// The clans of the world and the player's own, by standing and by grace.
UITab {
    uiName: "SummaryFamilyUI"
    anchors.fill: parent

    Card {
        id: head

        width: parent.width
        height: 104

        TextPro { x: 36; anchors.verticalCenter: parent.verticalCenter; text: "家族"; color: Theme.wood; bold: true }
        SummarySortHeader { objectName: "btnp门第排序"; x: 330; anchors.verticalCenter: parent.verticalCenter; text: "门第"; arrow.objectName: "img门第排序" }
        SummarySortHeader { objectName: "btnp恩义排序"; x: 590; anchors.verticalCenter: parent.verticalCenter; text: "恩义"; arrow.objectName: "img恩义排序" }
    }
    ScrollList {
        objectName: "sv总览"
        y: head.height + 12
        width: parent.width
        height: parent.height - y
        spacing: 10

        SummaryFamilyBox {}
    }
}
