import QtQuick
import Qelmara

// The scheme under way on one line: its steps in order, each with the person it turns on and its quest.
PaperScreen {
    component SchemeBox: Item {
        width: parent ? parent.width : 1008
        height: 380

        Card { anchors.fill: parent }
        TextPro { objectName: "textp步骤标题"; x: 28; y: 22; width: parent.width - 56; fontSize: Theme.fontHeading; bold: true; wrap: false; shrinkToFit: true }
        ButtonPro {
            objectName: "btnp策划者"
            x: 24
            y: 84
            width: 180
            height: 220

            RoundPortrait { objectName: "avatar策划者"; anchors.horizontalCenter: parent.horizontalCenter; width: 160; raycastTarget: false }
            TextPro {
                objectName: "textp族长名称"
                y: 168
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                fontSize: Theme.fontSmall
                wrap: false
                shrinkToFit: true
            }
        }
        TextPro { objectName: "textp步骤描述"; x: 228; y: 88; width: parent.width - 256; height: 170; color: Theme.inkSoft }
        Row {
            anchors { right: parent.right; rightMargin: 24; bottom: parent.bottom; bottomMargin: 22 }
            spacing: 16

            ActionButton { objectName: "btnp领取任务"; width: 260; height: 96; text: "领取任务" }
            ActionButton { objectName: "btnp任务提交"; width: 260; height: 96; tone: "gold"; text: "前来复命" }
        }
        Item {
            objectName: "go已完成"
            anchors { right: parent.right; rightMargin: 28; bottom: parent.bottom; bottomMargin: 30 }
            width: 420
            height: 80

            TextPro { objectName: "textp已完成"; anchors.fill: parent; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: Theme.good; bold: true }
        }
        Item {
            objectName: "go已跳过"
            anchors { right: parent.right; rightMargin: 28; bottom: parent.bottom; bottomMargin: 30 }
            width: 520
            height: 80

            TextPro { objectName: "textp跳过文本"; anchors.fill: parent; horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter; color: Theme.wood }
        }
    }

    title: "谋划"
    titleLabel.objectName: "textp标题"
    closeButton.objectName: "btnp关闭"
    footer: [
        ActionButton { objectName: "btnp放弃"; width: 360; tone: "red"; text: "放弃谋划" },
        ActionButton { objectName: "btnp完成"; width: 360; tone: "gold"; text: "领取奖励" }
    ]

    Card { width: parent.width; height: 230 }
    Column {
        x: 32
        y: 24
        width: parent.width - 64
        spacing: 12

        TextPro { objectName: "textp谋划内容"; width: parent.width; height: 128 }
        TextPro { objectName: "textp谋划过期提示"; width: parent.width; color: Theme.bad; bold: true }
    }
    ScrollArea {
        y: 254
        width: parent.width
        height: parent.height - 254

        Column {
            width: parent.width
            spacing: Theme.gap

            Seed { objectName: "goSchemeBox"; SchemeBox {} }
        }
    }
}
