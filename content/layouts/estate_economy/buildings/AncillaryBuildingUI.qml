import QtQuick
import Qelmara

// An ancillary building of an industry node: what it is, which node it serves and what it makes.
PaperScreen {
    title: "附属建筑"
    closeButton.objectName: "btnpClose"

    Column {
        width: parent.width
        spacing: Theme.gap

        Card {
            width: parent.width
            height: 360

            Column {
                x: 40; y: 36
                width: parent.width - 2 * x
                spacing: 18

                Row {
                    width: parent.width
                    spacing: Theme.gap

                    Heading { objectName: "textp建筑名"; width: parent.width - 240; wrap: false; shrinkToFit: true }
                    Chip { text: "等级"; label.objectName: "textp等级" }
                }
                TextPro { objectName: "textp节点"; width: parent.width; color: Theme.inkSoft }
                TextPro { objectName: "textp建筑描述"; width: parent.width; lineHeight: 1.2 }
            }
            RoundButton { objectName: "btnp生产玩法介绍"; x: parent.width - 130; y: parent.height - 130; width: 96; sign: "question" }
        }
        SectionTitle { text: "成品" }
        Card {
            objectName: "go成品"
            width: parent.width
            height: 260
            inset: true

            Row {
                x: 36; anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.gap

                QualityFrame { width: 170; height: 170 }
                QualityFrame { width: 170; height: 170 }
                QualityFrame { width: 170; height: 170 }
            }
        }
    }

    footer: GrayscaleComponent {
        objectName: "gray建筑升级"
        width: 520
        height: 104

        ActionButton {
            objectName: "btnp建筑升级"
            anchors.fill: parent
            text: "升级"
            caption.objectName: "textp升级材料"

            RedDotComponent { objectName: "reddot建筑升级" }
        }
    }
}
