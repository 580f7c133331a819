import QtQuick
import Qelmara

PaperScreen {
    title: "家族总览"
    corner: RoundButton { sign: "question" }
    footer: [
        ActionButton { text: "再想想"; tone: "red" },
        ActionButton { text: "升级门第"; caption.text: "1,200 <sprite name=Emoji_1>" }
    ]

    Column {
        width: parent.width
        spacing: Theme.gap

        Row { TabButton { text: "族人"; selected: true } TabButton { text: "产业" } TabButton { text: "职司"; RedDotMark {} } }
        SectionTitle { text: "库藏" }
        Row {
            spacing: 8

            Repeater {
                model: 6

                QualityFrame { required property int index; frame.source: "frame_quality_" + index; icon.source: "Item_4000" + (index + 1); count.text: "12" }
            }
        }
        ListRow {
            width: parent.width

            Heading { x: 32; y: 20; text: "王安" }
            Chip { x: 140; y: 26; text: "族长" }
            TextPro { x: 32; y: 88; text: "二十六岁　<color=#32845B>康健</color>　<color=#B64E48>未婚</color>" }
            PriceTag { x: 760; y: 52; text: "300 <sprite name=Emoji_1>" }
        }
        ListRow { width: parent.width; selected: true; ProgressBar { anchors.centerIn: parent; width: 800; value: 0.6; label.text: "60/100" } }
        Row {
            spacing: Theme.gap

            ActionButton { text: "取消"; tone: "paper"; width: 200 }
            ActionButton { text: "购买"; tone: "gold"; width: 200 }
            ActionButton { text: "不可用"; interactable: false; width: 200 }
            RoundButton { icon: "Item_60016"; text: "学堂"; width: 128; UIParticlePlayer { objectName: "effect"; anchors.fill: parent } }
            CloseButton {}
        }
        EmptyState { anchors.horizontalCenter: parent.horizontalCenter; text: "库中空空如也" }
    }
}
