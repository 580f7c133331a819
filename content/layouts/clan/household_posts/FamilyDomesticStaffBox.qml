import QtQuick
import Qelmara

// One household post: what it is for, how well it is filled, and its seats.
Item {
    width: parent ? parent.width : 1000
    height: 690

    Card { anchors.fill: parent }
    Heading { objectName: "textp类型名称"; x: 32; y: 26; wrap: false }
    ActionButton {
        objectName: "btnp能力介绍"
        x: parent.width - width - 28
        y: 18
        width: 220
        height: Theme.tapSize
        tone: "paper"
        text: "能力介绍"
        fontSize: Theme.fontSmall
    }
    Caption { objectName: "textp类型描述"; x: 32; y: 112; width: parent.width - 64; lineHeight: 1.15 }

    Item {
        x: 32
        y: 208
        width: parent.width - 64
        height: 84

        Item {
            objectName: "go提示型"
            anchors.fill: parent

            TextPro { objectName: "textp提示型文本"; width: parent.width; color: Theme.good; fontSize: Theme.fontSmall; lineHeight: 1.1 }
        }
        Item {
            objectName: "go阈值型"
            anchors.fill: parent

            TextPro { objectName: "textp需求"; width: 300; wrap: false; shrinkToFit: true; bold: true }
            Chip { objectName: "go未开放"; x: 320; color: Theme.inkSoft; text: "本级无需" }
            Item {
                objectName: "go已达标"
                x: 320
                width: parent.width - 320
                height: parent.height

                Chip { id: met; color: Theme.green; text: "已达标" }
                TextPro { objectName: "textp达标文本"; x: met.width + 16; width: parent.width - x; color: Theme.good; wrap: false; shrinkToFit: true }
            }
            Item {
                objectName: "go未达标"
                x: 320
                width: parent.width - 320
                height: parent.height

                Chip { id: unmet; color: Theme.vermilion; text: "未达标" }
                TextPro { objectName: "textp未达标文本"; x: unmet.width + 16; width: parent.width - x; color: Theme.bad; wrap: false; shrinkToFit: true }
            }
        }
        Item {
            objectName: "go加成型"
            anchors.fill: parent

            TextPro { objectName: "textp加成"; width: parent.width; color: Theme.good; bold: true; wrap: false; shrinkToFit: true }
        }
    }

    ScrollArea {
        objectName: "scroll岗位"
        x: 24
        y: 300
        width: parent.width - 48
        height: 396
        horizontal: true
        vertical: false

        Row {
            spacing: 16

            Seed { objectName: "goFamilyDomesticStaffRoleBox"; FamilyDomesticStaffRoleBox {} }
        }
    }
}
