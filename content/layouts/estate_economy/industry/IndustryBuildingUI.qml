import QtQuick
import Qelmara

// One industry node of the family: its market, its specialty, its steward and its level.
PaperScreen {
    titleLabel.objectName: "textp标题"
    closeButton.objectName: "btnp关闭"

    Column {
        width: parent.width
        spacing: Theme.gap

        Card {
            objectName: "rtf汇总区"
            width: parent.width
            height: Math.max(330, restock.y + restock.height + 32)

            Picture { objectName: "img建筑"; x: 24; y: 20; width: 290; height: 290 }
            Column {
                id: restock

                x: 340; y: 40
                width: parent.width - x - 36
                spacing: 16

                SectionTitle { text: "供货集市" }
                TextPro { objectName: "textp进货数量"; width: parent.width; lineHeight: 1.2 }
                // The line counts from the market's side: the goods leave the estate, they do not come to it.
                Caption { width: parent.width; text: "这几份运往该集市上架发卖，不入本族库房，本族所得见下方名产进度；无管事则不供货。" }
            }
        }
        Card {
            width: parent.width
            height: 400

            SectionTitle { x: 36; y: 24; width: parent.width - 2 * x; text: "名产" }
            ButtonPro {
                objectName: "btnp珍品"
                x: 36; y: 110
                width: 170; height: 170

                QualityFrame { anchors.fill: parent; icon.objectName: "img名产图标" }
            }
            Column {
                x: 236; y: 116
                width: parent.width - x - 150
                spacing: 18

                ProgressBar { objectName: "slider名产"; width: parent.width; height: 40 }
                TextPro { objectName: "textp掉落率高亮"; width: parent.width }
            }
            RoundButton { objectName: "btnp名产玩法"; x: parent.width - 130; y: 104; width: 96; sign: "question" }
            ActionButton {
                objectName: "btnp超级生产"
                x: 236; y: 272
                width: 360
                tone: "gold"
                text: "超级生产"
                caption.objectName: "textp超级生产消耗"
            }
        }
        SectionTitle { text: "管事" }
        Item {
            objectName: "rtf管事区"
            width: parent.width
            height: 380

            Column { width: parent.width; Seed { objectName: "goIndustryNodeLeaderBox"; IndustryNodeLeaderBox {} } }
        }
    }

    footer: ActionButton {
        objectName: "btnp建筑升级"
        width: 520
        text: "升级"
        caption.objectName: "textp升级材料"

        RedDotComponent { objectName: "reddot建筑升级" }
    }
}
