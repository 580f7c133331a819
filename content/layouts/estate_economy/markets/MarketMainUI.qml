import QtQuick
import Qelmara

// One market: who holds it, its tax, its funds, its level and the estates that supply it this season.
PaperScreen {
    titleLabel.objectName: "textp集市名称"
    closeButton.objectName: "btnpClose"

    Column {
        width: parent.width
        spacing: Theme.gap

        Card {
            width: parent.width
            height: 470

            Picture { objectName: "img集市"; x: 28; y: 28; width: 200; height: 200 }
            TextPro { objectName: "textp建筑描述"; x: 252; y: 30; width: parent.width - x - 32; height: 200; color: Theme.inkSoft; lineHeight: 1.2 }
            Grid {
                x: 36; y: 248
                columns: 2
                columnSpacing: 40
                rowSpacing: 22

                TextPro { objectName: "textp占据状态"; width: 440 }
                TextPro { objectName: "textp税率"; width: 440 }
                TextPro { objectName: "textp资金池"; width: 440 }
                Item {
                    width: 440; height: 48

                    TextPro { objectName: "textp等级"; width: 300; height: parent.height; verticalAlignment: Text.AlignVCenter }
                    RoundButton { objectName: "btnp等级提示"; x: 230; y: -20; width: 88; sign: "question" }
                }
            }
            TextPro { objectName: "textp补给货物时间"; x: 36; y: 396; width: parent.width - 72; color: Theme.good }
        }
        SectionTitle { text: "本季货源" }
        Item {
            width: parent.width
            height: 560

            ScrollArea {
                objectName: "scroll市况"
                anchors.fill: parent

                Column {
                    width: parent.width
                    spacing: 12

                    Seed { objectName: "goMarketGoodsBox"; MarketGoodsBox {} }
                }
            }
            EmptyState { objectName: "empty市况"; anchors.centerIn: parent; text: "本季尚无庄子向此地供货" }
        }
        Card {
            width: parent.width
            height: 236

            SectionTitle { x: 36; y: 18; width: parent.width - 72; text: "集市升级" }
            TextPro { objectName: "textp升级费用"; x: 36; y: 100; width: 560 }
            TextPro { objectName: "textp升级效果"; x: 36; y: 158; width: 560 }
            ActionButton { objectName: "btnp升级"; x: parent.width - width - 36; y: 104; width: 300; tone: "gold"; text: "升级" }
        }
    }

    footer: [
        ActionButton {
            objectName: "btnp讨讨乐"
            width: 360
            tone: "blue"
            text: "讨讨乐"

            RedDotComponent { objectName: "reddot讨讨乐" }
        },
        ActionButton {
            objectName: "btnp物资交易"
            width: 520
            text: "物资交易"

            RedDotComponent { objectName: "reddot物资交易" }
        }
    ]
}
