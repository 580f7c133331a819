import QtQuick
import Qelmara

// The bloodlines of the world, and whether the person carries each.
PaperScreen {
    component BonusRow: Row {
        property alias art: artName.text
        property alias value: artValue

        spacing: 8

        TextPro { id: artName; color: Theme.inkSoft }
        TextPro { id: artValue; bold: true; color: Theme.good }
    }
    component BloodlineBox: GrayscaleComponent {
        objectName: "gray节点"
        width: parent ? parent.width : 1000
        height: 560

        Card { anchors.fill: parent }
        Item {
            objectName: "rimg血脉"
            x: 24
            y: 24
            width: 320
            height: 320

            TextureLoader { objectName: "tex血脉"; anchors.fill: parent }
        }
        Chip { objectName: "go已激活"; x: 36; y: 36; color: Theme.vermilion; text: "已承" }
        Chip { objectName: "go未激活"; x: 36; y: 36; color: Theme.inkSoft; text: "未承" }
        TextPro { objectName: "textp血脉描述"; x: 370; y: 28; width: parent.width - 400; lineHeight: 1.2 }
        Flow {
            x: 370
            y: 250
            width: parent.width - 400
            spacing: 22

            BonusRow { objectName: "go礼"; art: "礼"; value.objectName: "textp礼" }
            BonusRow { objectName: "go乐"; art: "乐"; value.objectName: "textp乐" }
            BonusRow { objectName: "go射"; art: "射"; value.objectName: "textp射" }
            BonusRow { objectName: "go御"; art: "御"; value.objectName: "textp御" }
            BonusRow { objectName: "go书"; art: "书"; value.objectName: "textp书" }
            BonusRow { objectName: "go数"; art: "数"; value.objectName: "textp数" }
        }
        TextPro { objectName: "textp激活奖励"; x: 370; y: 310; width: parent.width - 400; color: Theme.wood; bold: true }
        Row {
            x: 24
            y: 440
            spacing: Theme.gap

            ActionButton { objectName: "btnp父系遗传"; width: 300; tone: "paper"; text: "父系相传" }
            ActionButton { objectName: "btnp母系遗传"; width: 300; tone: "paper"; text: "母系相传" }
            ActionButton { objectName: "btnp拥有角色"; width: 320; tone: "blue"; text: "身负此脉者" }
        }
    }

    title: "血脉"
    closeButton.objectName: "btnpClose"
    footer: ActionButton { objectName: "btnpClose2"; tone: "paper"; text: "返回" }

    ScrollArea {
        objectName: "scroll血脉"
        anchors.fill: parent

        Column {
            width: parent.width
            spacing: Theme.gap

            Seed { objectName: "goBloodlineBox"; BloodlineBox {} }
        }
    }
}
