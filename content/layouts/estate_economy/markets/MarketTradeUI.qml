import QtQuick
import Qelmara

// Buying and selling treasures at one market. Nothing changes until the trade is confirmed.
PaperScreen {
    title: "物资交易"
    closeButton.objectName: "btnpClose"

    Row {
        id: lists

        width: parent.width
        height: 1040
        spacing: Theme.gap

        Column {
            width: (parent.width - Theme.gap) / 2
            spacing: 12

            SectionTitle { text: "我的行囊" }
            Row {
                spacing: 12

                SortHeader { objectName: "btnp售价"; text: "售价"; arrow.objectName: "img售价" }
                SortHeader { objectName: "btnp背包道具数量"; text: "数量"; arrow.objectName: "img背包道具数量" }
                SortHeader { objectName: "btnp背包操作"; text: "操作"; arrow.objectName: "img背包操作" }
            }
            Item {
                width: parent.width
                height: 836

                ScrollArea {
                    objectName: "scroll背包"
                    anchors.fill: parent

                    Column { width: parent.width; spacing: 12; Seed { objectName: "goTradeBagBox"; TradeBagBox {} } }
                }
                EmptyState { objectName: "empty背包"; anchors.centerIn: parent; width: parent.width; text: "行囊中没有珍品" }
            }
        }
        Column {
            width: (parent.width - Theme.gap) / 2
            spacing: 12

            SectionTitle { text: "店家货架" }
            Row {
                spacing: 12

                SortHeader { objectName: "btnp买入价"; text: "买价"; arrow.objectName: "img买入价" }
                SortHeader { objectName: "btnp店家道具数量"; text: "数量"; arrow.objectName: "img店家道具数量" }
                SortHeader { objectName: "btnp店家操作"; text: "操作"; arrow.objectName: "img店家操作" }
            }
            Item {
                width: parent.width
                height: 836

                ScrollArea {
                    objectName: "scroll店家"
                    anchors.fill: parent

                    Column { width: parent.width; spacing: 12; Seed { objectName: "goTradeGoodsBox"; TradeGoodsBox {} } }
                }
                EmptyState { objectName: "empty店家"; anchors.centerIn: parent; width: parent.width; text: "店家货架已空" }
            }
        }
    }
    Row {
        y: lists.height + Theme.gap
        width: parent.width
        spacing: Theme.gap

        ActionButton { objectName: "btnp全部卖出"; width: (parent.width - 2 * Theme.gap) / 3; tone: "gold"; text: "全部卖出" }
        ActionButton { objectName: "btnp全部撤销"; width: (parent.width - 2 * Theme.gap) / 3; tone: "paper"; text: "全部撤销" }
        ActionButton { objectName: "btnp全部买入"; width: (parent.width - 2 * Theme.gap) / 3; tone: "blue"; text: "全部买入" }
    }
    Card {
        y: lists.height + 104 + 2 * Theme.gap
        width: parent.width
        height: parent.height - y

        Caption { x: 36; y: 24; text: "净额" }
        TextPro { objectName: "textp净额"; x: 36; y: 70; width: 400; fontSize: Theme.fontTitle; bold: true }
        TextPro { objectName: "textp资金池"; x: 460; y: 24; width: parent.width - x - 36 }
        TextPro { objectName: "textp铜币"; x: 460; y: 82; width: parent.width - x - 36 }
        TextPro { objectName: "textp行动力消耗"; x: 460; y: 140; width: parent.width - x - 36; color: Theme.inkSoft }
        // A basket settles as one sum, so a sale beside larger purchases leaves the pool as it was, which reads as a
        // payment gone astray unless it is said. Goods sold are not put up for sale again, and a fish that left the
        // shelf with the deal read as lost. Only a sale costs action points, which a buyer never learns before.
        Caption {
            x: 36; y: 214; width: parent.width - 72
            text: "一单之中，卖出之款先抵买入之价：卖多于买，资金池兑付其差；买多于卖，资金池不动。买入所付铜币不入资金池；所卖之货成交后不上架；每卖一件耗行动力一点，买入不耗。"
        }
    }

    footer: ActionButton { objectName: "btnp确认交易"; width: 560; text: "确认交易" }
}
