import QtQuick
import Qelmara

// An industry node's whole line: its ancillary buildings, the raw and processed goods, the year's income and its
// specialty scale.
PaperScreen {
    title: "产业总览"
    titleLabel.objectName: "textp标题"
    closeButton.objectName: "btnp关闭"

    Column {
        width: parent.width
        spacing: Theme.gap

        Row {
            spacing: Theme.gap

            SectionTitle { objectName: "textp附属建筑"; width: 800; text: "附属建筑" }
            RoundButton { objectName: "btnp附属建筑玩法"; width: 96; sign: "question" }
        }
        Card {
            width: parent.width
            height: 330

            Item {
                objectName: "go原料端"
                x: 30; y: 30; width: 300; height: 270

                ButtonPro {
                    objectName: "btnp原料点击"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 150; height: 150

                    QualityFrame { anchors.fill: parent; icon.objectName: "img原料" }
                }
                TextPro { objectName: "textp原料消耗"; y: 170; width: parent.width; horizontalAlignment: Text.AlignHCenter }
                Caption { objectName: "textp剩余原料"; y: 220; width: parent.width; horizontalAlignment: Text.AlignHCenter }
            }
            Column {
                x: 354; y: 40; width: 300
                spacing: 8

                Picture { objectName: "img建筑"; anchors.horizontalCenter: parent.horizontalCenter; width: 200; height: 200 }
                TextPro { objectName: "textp加工建筑名称"; width: parent.width; horizontalAlignment: Text.AlignHCenter; wrap: false; shrinkToFit: true }
            }
            Item {
                objectName: "go加工端"
                x: parent.width - 330; y: 30; width: 300; height: 270

                ButtonPro {
                    objectName: "btnp加工点击"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 150; height: 150

                    QualityFrame { anchors.fill: parent; icon.objectName: "img加工" }
                }
                TextPro { objectName: "textp加工数量"; y: 170; width: parent.width; horizontalAlignment: Text.AlignHCenter }
            }
        }
        Card {
            width: parent.width
            height: 150

            Caption { x: 36; y: 24; text: "本年收益" }
            Heading { objectName: "textp本年收益"; x: 36; y: 70 }
            ActionButton { objectName: "btnp售卖收益明细"; x: parent.width - 340; y: 27; width: 300; height: 96; tone: "blue"; text: "收益明细" }
            RoundButton { objectName: "btnp收益玩法"; x: parent.width - 450; y: 27; width: 96; sign: "question" }
        }
        Card {
            width: parent.width
            height: 530

            SectionTitle { x: 36; y: 24; width: parent.width - 200; text: "名产" }
            RoundButton { objectName: "btnp名产玩法"; x: parent.width - 130; y: 18; width: 96; sign: "question" }
            Row {
                x: 36; y: 110
                spacing: Theme.gap

                QualityFrame { width: 130; height: 130; icon.objectName: "img名产图标" }
                ProgressBar { objectName: "slider名产"; anchors.verticalCenter: parent.verticalCenter; width: 740; height: 40 }
            }
            Row {
                x: 36; y: 270
                spacing: 0

                IndustryNodeRuleBox { objectName: "goIndustryNodeRuleBox1" }
                IndustryNodeRuleBox { objectName: "goIndustryNodeRuleBox2" }
                IndustryNodeRuleBox { objectName: "goIndustryNodeRuleBox3" }
                IndustryNodeRuleBox { objectName: "goIndustryNodeRuleBox4" }
                IndustryNodeRuleBox { objectName: "goIndustryNodeRuleBox5" }
            }
        }
    }

    footer: [
        ActionButton { objectName: "btnp一键委派"; width: 360; tone: "blue"; text: "一键委派" },
        ActionButton {
            objectName: "btnp建筑升级"
            width: 420
            text: "升级"
            caption.objectName: "textp升级材料"

            RedDotComponent { objectName: "reddot建筑升级" }
        }
    ]
}
