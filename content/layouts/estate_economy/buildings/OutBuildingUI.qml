import QtQuick
import Qelmara

// An outlying building and the industry nodes it serves.
PaperScreen {
    title: "外围建筑"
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
                TextPro { objectName: "textp效率"; width: parent.width; color: Theme.green }
                TextPro { objectName: "textp建筑描述"; width: parent.width; lineHeight: 1.2 }
            }
            RoundButton { objectName: "btnp玩法介绍"; x: parent.width - 130; y: parent.height - 130; width: 96; sign: "question" }
        }
        SectionTitle { text: "惠及产业" }
        Card {
            width: parent.width
            height: 620
            inset: true

            EmptyState { anchors.centerIn: parent; width: 600; text: "尚未惠及任何产业" }
            Flow {
                x: 24; y: 24
                width: parent.width - 2 * x
                spacing: Theme.gap

                Seed { objectName: "goLinkIndustryBox"; LinkIndustryBox {} }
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
