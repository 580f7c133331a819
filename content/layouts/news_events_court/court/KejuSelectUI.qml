import QtQuick
import Qelmara

// Whom the family sends to this year's examination, within its quota, and the travel money they cost.
PaperScreen {
    titleLabel.objectName: "textp标题"
    title: "科举"
    closeButton.objectName: "btnpClose"
    corner: RoundButton { objectName: "btnp玩法说明"; width: 96; sign: "question" }

    Card {
        id: header

        width: parent.width
        height: 132

        Chip { objectName: "go文举"; x: 28; anchors.verticalCenter: parent.verticalCenter; height: 60; color: Theme.blue; text: "文举"; label.fontSize: Theme.fontBody }
        Chip { objectName: "go武举"; x: 28; anchors.verticalCenter: parent.verticalCenter; height: 60; color: Theme.vermilion; text: "武举"; label.fontSize: Theme.fontBody }
        TextPro { x: 170; anchors.verticalCenter: parent.verticalCenter; text: "派遣名额" }
        TextPro { objectName: "textp派遣名额"; x: 340; anchors.verticalCenter: parent.verticalCenter; fontSize: Theme.fontHeading; bold: true }
        ActionButton {
            objectName: "btnp仅本家"
            anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
            width: 260; height: 92
            tone: selected ? "green" : "paper"
            text: "仅本家"
        }
    }
    Caption {
        id: hint

        objectName: "textp说明"
        y: header.height + 12
        width: parent.width
    }
    ScrollArea {
        objectName: "scroll子弟"
        y: hint.y + hint.height + 12
        width: parent.width
        height: parent.height - y

        Column {
            width: parent.width
            spacing: 14

            Seed { objectName: "goKejuSelectBox"; KejuSelectBox {} }
        }
    }

    footer: [
        TextPro { objectName: "textp派遣消耗"; width: 500; height: 120; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignRight; wrap: false; shrinkToFit: true },
        ActionButton { objectName: "btnp确认派遣"; width: 420; height: 116; text: "确认派遣" }
    ]
}
