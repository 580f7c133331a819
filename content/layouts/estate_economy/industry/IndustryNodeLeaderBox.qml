import QtQuick
import Qelmara

// The steward's seat of a building: who manages it, how well, and the buttons to change that.
Item {
    width: parent ? parent.width : 1008
    height: 380

    Item {
        objectName: "go已解锁"
        anchors.fill: parent

        ButtonPro {
            objectName: "btnpClick"
            anchors.fill: parent

            Card { anchors.fill: parent; inset: true }
        }
        Item {
            objectName: "go有管事"
            anchors.fill: parent

            ButtonPro {
                objectName: "btnp管事点击"
                x: 30; y: 40
                width: 220; height: 250

                RoundPortrait { objectName: "avatarRoleMask"; anchors.horizontalCenter: parent.horizontalCenter; width: 210 }
            }
            Column {
                x: 280; y: 40
                width: parent.width - x - 250
                spacing: 14

                Heading { objectName: "textp管事名称"; width: parent.width; wrap: false; shrinkToFit: true }
                TextPro { objectName: "textp管事属性"; width: parent.width }
                TextPro { objectName: "textp管理能力"; width: parent.width }
            }
            Row {
                x: 280; y: parent.height - height - 34
                spacing: Theme.gap

                ActionButton { objectName: "btnp卸任"; width: 200; height: 96; tone: "red"; text: "卸任" }
                RoundButton { objectName: "btnp锁"; width: 96; sign: "lock" }
                RoundButton { objectName: "btnp解锁"; width: 96; tone: "gold"; sign: "lock" }
            }
        }
        Item {
            objectName: "go无管事"
            anchors.fill: parent

            Picture { x: 50; y: 50; width: 190; height: 230; source: "sign_question"; color: Theme.line }
            Column {
                x: 280; y: 56
                width: parent.width - x - 250
                spacing: 24

                Heading { text: "尚无管事"; color: Theme.inkSoft }
                ActionButton { objectName: "btnp安排管事"; width: 320; text: "安排管事" }
            }
        }
        Column {
            anchors { right: parent.right; rightMargin: 36; top: parent.top; topMargin: 44 }
            spacing: 18

            Chip { label.objectName: "textp权柄"; anchors.right: parent.right; color: Theme.vermilion }
            TextPro { objectName: "textp生产效率"; anchors.right: parent.right; fontSize: Theme.fontHeading; bold: true; color: Theme.green }
        }
        RedDotComponent { objectName: "reddotDot" }
    }
    Item {
        objectName: "go未解锁"
        anchors.fill: parent
        visible: false

        Card { anchors.fill: parent; inset: true }
        TextPro { objectName: "textp解锁条件"; anchors.centerIn: parent; color: Theme.inkSoft }
    }
}
