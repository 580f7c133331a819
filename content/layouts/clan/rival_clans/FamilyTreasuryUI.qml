import QtQuick
import Qelmara

// A rival clan's inner treasury: pick what it would part with for the goodwill between the clans.
PaperScreen {
    title: "内库"
    closeButton.objectName: "btnp关闭"
    atlas: "Merchant"
    footer: [
        ActionButton { objectName: "btnp兑换"; width: 420; tone: "gold"; text: "兑换" }
    ]

    Card { width: parent.width; height: 120 }
    TextPro { objectName: "textp目前恩义"; x: 32; y: 32; fontSize: Theme.fontHeading; bold: true; color: Theme.wood }
    Row {
        x: parent.width - width - 32
        y: 36
        spacing: 12

        Caption { anchors.verticalCenter: parent.verticalCenter; text: "合计消耗恩义" }
        TextPro { objectName: "textp合计消耗恩义"; anchors.verticalCenter: parent.verticalCenter; fontSize: Theme.fontHeading; bold: true; color: Theme.bad }
    }
    Caption { y: 136; width: parent.width; text: "内库所藏每十年一换。恩义可换其珍藏，也算进求亲的成算；田界相邻的人家，恩义不满八十便可能举兵犯境。" }
    // The note takes two lines.
    Card {
        y: 250
        width: (parent.width - Theme.gap) / 2
        height: parent.height - 250
        inset: true

        SectionTitle { x: 20; y: 8; width: parent.width - 40; text: "可兑换" }
        ScrollList {
            objectName: "sv可兑换道具"
            x: 12
            y: 76
            width: parent.width - 24
            height: parent.height - 88
            spacing: 10

            FamilyTreasuryBuyBox { objectName: "goFamilyTreasuryBuyBox" }
        }
        EmptyState { objectName: "go可兑换空"; anchors.centerIn: parent; width: parent.width - 40; text: "架上已空，待十年后再换新藏。" }
    }
    Card {
        x: (parent.width + Theme.gap) / 2
        y: 250
        width: (parent.width - Theme.gap) / 2
        height: parent.height - 250
        inset: true

        SectionTitle { x: 20; y: 8; width: parent.width - 40; text: "已选" }
        ScrollList {
            objectName: "sv已选道具"
            x: 12
            y: 76
            width: parent.width - 24
            height: parent.height - 88
            spacing: 10

            FamilyTreasuryReturnBox { objectName: "goFamilyTreasuryReturnBox" }
        }
        EmptyState { objectName: "go已选空"; anchors.centerIn: parent; width: parent.width - 40; text: "从左侧选取想换的珍藏。" }
    }
}
