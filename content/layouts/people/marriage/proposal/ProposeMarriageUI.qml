import QtQuick
import Qelmara

// The last step of a proposal: divination, gifts, and the roll.
PaperScreen {
    title: "求亲"
    closeButton.objectName: "btnpClose"

    Column {
        width: parent.width
        spacing: Theme.gap

        Card {
            width: parent.width
            height: 210

            Item {
                objectName: "go未纳吉"
                anchors.fill: parent

                Heading { x: 30; y: 36; text: "纳吉" }
                Caption { x: 30; y: 104; width: 620; text: "求亲之前，须往庙中抽签问卜，以定吉凶。" }
            }
            Item {
                objectName: "go纳吉完成"
                anchors.fill: parent

                Row {
                    x: 30
                    y: 30
                    spacing: 20

                    Heading { objectName: "textp纳吉结果"; color: Theme.vermilion }
                    TextPro { objectName: "textp纳吉加成"; color: Theme.good; bold: true; anchors.bottom: parent.bottom }
                }
                TextPro { objectName: "textp纳吉评语"; x: 30; y: 104; width: 620; color: Theme.inkSoft }
            }
            ActionButton {
                objectName: "btnp竹筒"
                anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
                width: 260
                tone: "blue"
                text: "纳吉占卜"
            }
        }
        BetrothalPanel {}
    }

    footer: GrayscaleComponent {
        objectName: "gray求亲"
        width: 400
        height: 104

        ActionButton { objectName: "btnp求亲"; anchors.fill: parent; text: "求亲" }
    }
}
