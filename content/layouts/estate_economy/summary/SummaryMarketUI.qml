import QtQuick
import Qelmara

// The markets of the trade areas, by level, with what is left of each one's funds.
UITab {
    uiName: "SummaryMarketUI"
    anchors.fill: parent

    Card {
        id: head

        width: parent.width
        height: 104

        TextPro { x: 36; anchors.verticalCenter: parent.verticalCenter; text: "市场"; color: Theme.wood; bold: true }
        SummarySortHeader { objectName: "btnp等级排序"; x: 330; anchors.verticalCenter: parent.verticalCenter; text: "等级"; arrow.objectName: "img等级排序" }
        SummarySortHeader { objectName: "btnp资金排序"; x: 590; anchors.verticalCenter: parent.verticalCenter; text: "资金"; arrow.objectName: "img资金排序" }
    }
    ScrollList {
        objectName: "sv总览"
        y: head.height + 12
        width: parent.width
        height: parent.height - y
        spacing: 10

        SummaryMarketBox {}
    }
}
