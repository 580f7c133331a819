import QtQuick
import Qelmara

// One workshop of the family: what it can make a year, how the family's whole chain fares, its steward and its level.
PaperScreen {
    titleLabel.objectName: "textp标题"
    closeButton.objectName: "btnp关闭"

    Column {
        width: parent.width
        spacing: Theme.gap

        Card {
            objectName: "rtf本建筑加工汇总区"
            width: parent.width
            height: 360

            Picture { objectName: "img建筑"; x: 24; y: 30; width: 300; height: 300 }
            Column {
                x: 350; y: 40
                width: parent.width - x - 36
                spacing: 20

                SectionTitle { text: "年加工上限" }
                Row {
                    spacing: Theme.gap

                    ButtonPro {
                        objectName: "btnp本建筑加工点击"
                        width: 150; height: 150

                        QualityFrame { anchors.fill: parent; icon.objectName: "img本建筑加工" }
                    }
                    Heading { objectName: "textp本建筑加工数量"; height: 150; verticalAlignment: Text.AlignVCenter }
                }
                TextPro { objectName: "textp产出解释"; width: parent.width; color: Theme.inkSoft }
            }
        }
        Card {
            objectName: "rtf全部加工建筑汇总区"
            width: parent.width
            height: 430

            SectionTitle { x: 36; y: 24; width: parent.width - 2 * x; label.objectName: "textp全部加工建筑标题" }
            Row {
                x: 36; y: 110
                spacing: 30

                Column {
                    width: 380
                    spacing: 12

                    Caption { text: "除去日用，可供加工" }
                    Row {
                        spacing: Theme.gap

                        ButtonPro {
                            objectName: "btnp原料点击"
                            width: 130; height: 130

                            QualityFrame { anchors.fill: parent; icon.objectName: "img原料" }
                        }
                        TextPro { objectName: "textp原料生产"; height: 130; verticalAlignment: Text.AlignVCenter }
                    }
                }
                Picture { y: 90; width: 64; height: 64; source: "sign_right"; color: Theme.green }
                Column {
                    width: 380
                    spacing: 12

                    Caption { text: "今年加工所得" }
                    Row {
                        spacing: Theme.gap

                        ButtonPro {
                            objectName: "btnp加工点击"
                            width: 130; height: 130

                            QualityFrame { anchors.fill: parent; icon.objectName: "img加工" }
                        }
                        TextPro { objectName: "textp加工数量"; height: 130; verticalAlignment: Text.AlignVCenter }
                    }
                }
            }
            TextPro {
                objectName: "go原料不足"
                x: 36; y: 350
                width: parent.width - 2 * x
                color: Theme.bad
                text: "原料不足，作坊不能满额开工"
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
