import QtQuick
import Qelmara

// A task taken on: its story, the way the family goes about it, who is sent, what it can bring and what it costs.
PopupScreen {
    titleLabel.objectName: "textp标题"
    closeButton.objectName: "btnpClose"
    footer: ActionButton {
        objectName: "btnp开始委托"
        text: "开始"
        caption.objectName: "textp需求精力"
    }

    Card {
        width: parent.width
        height: Math.max(160, story.implicitHeight + 48)
        inset: true

        TextPro {
            id: story

            objectName: "textp事件描述"
            x: 28; y: 24
            width: parent.width - 56
            fontSize: Theme.fontBody - 2
            lineHeight: 1.2
        }
    }
    Row {
        spacing: 12

        Seed { objectName: "goGameTaskOptionBtnBox"; GameTaskOptionBtnBox {} }
    }
    ScrollArea {
        objectName: "scroll行为描述"
        width: parent.width
        height: 150

        Column {
            width: parent.width

            TextPro { objectName: "textp行为描述"; width: parent.width; fontSize: Theme.fontSmall + 2; color: Theme.inkSoft; lineHeight: 1.15 }
        }
    }
    SectionTitle { text: "遣人" }
    Row {
        spacing: Theme.gap

        Seed { objectName: "goGameTaskRoleBox"; GameTaskRoleBox {} }
    }
    TextPro { objectName: "textp属性汇总"; width: parent.width; fontSize: Theme.fontBody }
    SectionTitle { text: "可得" }
    Row {
        height: 150
        spacing: 12

        Seed { objectName: "goGameTaskPreparationBox"; GameTaskPreparationBox {} }
    }
    Caption { objectName: "textp无所得"; text: "此行并无可预见的收获"; visible: false }
    // Prestige that the clan's cap leaves nowhere to land is not listed as a gain; this says why.
    Caption { objectName: "textp威望已满"; width: parent.width; visible: false }
    Column {
        width: parent.width
        spacing: 8

        SectionTitle { text: "相关之人" }
        Row {
            spacing: Theme.gap

            Seed { objectName: "goTaskRoleBox"; TaskRoleBox {} }
        }
    }
    Caption { objectName: "textp逾期提示"; width: parent.width; horizontalAlignment: Text.AlignHCenter }
}
