import QtQuick
import Qelmara

// One raw-material building of the family: what it yields a year, its steward and its level.
PaperScreen {
    titleLabel.objectName: "textp标题"
    closeButton.objectName: "btnp关闭"

    Column {
        width: parent.width
        spacing: Theme.gap

        Card {
            objectName: "rtf汇总区"
            width: parent.width
            height: 420

            Picture { objectName: "img建筑"; x: 24; y: 40; width: 340; height: 340 }
            Column {
                x: 390; y: 50
                width: parent.width - x - 36
                spacing: 20

                SectionTitle { text: "年产" }
                Row {
                    spacing: Theme.gap

                    ButtonPro {
                        objectName: "btnp原料点击"
                        width: 150; height: 150

                        QualityFrame { anchors.fill: parent; icon.objectName: "img原料" }
                    }
                    Heading { objectName: "textp原料生产"; height: 150; verticalAlignment: Text.AlignVCenter }
                }
                TextPro { objectName: "textp产出解释"; width: parent.width; color: Theme.inkSoft }
                Caption { width: parent.width; text: "每年岁末收成，先供族中日用，余者入库" }
            }
        }
        SectionTitle { text: "管事" }
        Item {
            objectName: "rtf管事区"
            width: parent.width
            height: 380

            Column { width: parent.width; Seed { objectName: "goIndustryNodeLeaderBox"; IndustryNodeLeaderBox {} } }
        }
        TextPro { objectName: "textp升级后年产"; width: parent.width; horizontalAlignment: Text.AlignHCenter }
    }

    footer: ActionButton {
        objectName: "btnp建筑升级"
        width: 520
        text: "升级"
        caption.objectName: "textp升级材料"

        RedDotComponent { objectName: "reddot建筑升级" }
    }
}
