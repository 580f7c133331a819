import QtQuick
import Qelmara

// One dice check: pull the lever, the reel stops on a face, and the bar counts the family's total against the mark.
PopupScreen {
    title: "判定"
    closeButton.objectName: "btnp关闭"
    spacing: Theme.margin

    TextPro {
        objectName: "textp内容"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        fontSize: Theme.fontBody
        lineHeight: 1.2
    }
    Item {
        width: parent.width
        height: 300

        GrayscaleComponent {
            objectName: "graybg"
            anchors.centerIn: parent
            width: 300; height: 260

            Card {
                anchors.fill: parent
                inset: true

                ScrollArea {
                    objectName: "scrollReel"
                    anchors { fill: parent; margins: 20 }
                    interactive: false
                    showScrollBar: false

                    Column {
                        width: parent.width

                        Seed { objectName: "goGameTaskRollBox"; GameTaskRollBox {} }
                    }
                }
            }
        }
        Picture {
            objectName: "rtfdone"
            x: parent.width - 250; y: 40
            width: 200; height: 200
            visible: false

            Plate {
                objectName: "go成功"
                anchors.fill: parent
                radius: width / 2
                borderColor: Theme.good
                borderWidth: 10

                TextPro { anchors.centerIn: parent; text: "成"; color: Theme.good; fontSize: Theme.fontDisplay + 20; bold: true }
            }
            Plate {
                objectName: "go失败"
                anchors.fill: parent
                radius: width / 2
                borderColor: Theme.bad
                borderWidth: 10

                TextPro { anchors.centerIn: parent; text: "败"; color: Theme.bad; fontSize: Theme.fontDisplay + 20; bold: true }
            }
            TweenAnimPlayer {
                objectName: "dtAnimdone"

                TweenAnimConfig { animType: "Scale"; target: parent; endValueV3: [2, 2, 1]; isFrom: true; duration: 0.3; easeType: "OutBack" }
            }
        }
        ActionButton {
            objectName: "btnp拉杆朝上"
            x: 30; anchors.verticalCenter: parent.verticalCenter
            width: 200; height: 104
            text: "掷骰"
            tone: "gold"
        }
        // While the reel turns its faces are not the throw: a -10 passing by read as the die that fell.
        Caption {
            objectName: "go拉杆朝下"
            x: 30; anchors.verticalCenter: parent.verticalCenter
            width: 200
            horizontalAlignment: Text.AlignHCenter
            text: skip.visible ? "骰子未定" : "骰已掷出"
        }
    }
    // Says what the two numbers on the bar are: the total so far against the mark it must reach.
    Caption {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: "族人本领加骰点 / 须达之数"
    }
    ProgressBar {
        objectName: "slider进度"
        width: parent.width
        height: 48
        label.objectName: "textp进度"
    }
    // The chance and the die's account are hidden while the reel turns; their room is kept, so that the panel, which
    // sits in the middle, does not jump down and back up with each throw.
    Item {
        width: parent.width
        height: rate.height

        TextPro {
            id: rate

            objectName: "textp成功率"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            fontSize: Theme.fontBody
        }
    }
    // How the die and the two numbers make the chance above.
    Item {
        width: parent.width
        height: die.height

        Caption {
            id: die

            objectName: "textp骰面说明"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            lineHeight: 1.15
        }
    }
    Item {
        width: parent.width
        height: 120

        ActionButton {
            id: skip

            objectName: "btnp跳过"
            anchors.centerIn: parent
            text: "跳过"
            tone: "paper"
        }
        // 确定 stays where 跳过 was, whether or not a retry is offered beside it.
        Item {
            objectName: "go按钮区"
            anchors.fill: parent

            ActionButton {
                objectName: "btnp重新Roll"
                anchors.right: confirmButton.left
                anchors.rightMargin: Theme.margin
                anchors.verticalCenter: parent.verticalCenter
                width: 260
                text: "再试一次"
                tone: "gold"
                caption.objectName: "textp尝试价格"
            }
            ActionButton {
                id: confirmButton
                objectName: "btnp确认"
                anchors.centerIn: parent
                width: 260
                text: "确定"
            }
        }
    }
}
