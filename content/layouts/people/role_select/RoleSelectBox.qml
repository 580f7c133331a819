import QtQuick
import Qelmara

// One person of a list: portrait, name, the six arts, clan, kinship to the player, traits and bloodlines.
ListRow {
    id: cell

    component RoleSelectTraitBox: Plate {
        implicitWidth: traitName.width + 24
        implicitHeight: 48
        radius: 8
        color: Theme.paperLight
        borderColor: Theme.line
        borderWidth: 2

        TextPro { id: traitName; objectName: "textp特质名"; anchors.centerIn: parent; fontSize: Theme.fontSmall; wrap: false }
    }
    component RoleSelectBloodlineBox: Item {
        width: 60
        height: 60

        Picture { objectName: "img血脉"; anchors.fill: parent }
    }
    objectName: "btnpClick"
    height: 300

    Plate {
        objectName: "go选中"
        anchors { fill: parent; margins: 2 }
        radius: 14
        color: "transparent"
        borderColor: Theme.gold
        borderWidth: 7
    }
    ButtonPro {
        objectName: "btnp角色框"
        x: 24
        y: 28
        width: 190
        height: 190

        RoundPortrait { objectName: "avatarRoleMask"; anchors.fill: parent; raycastTarget: false }
    }
    Chip {
        objectName: "go工作中"
        label.objectName: "textp工作中"
        anchors.horizontalCenter: parent.left
        anchors.horizontalCenterOffset: 119
        y: 226
        color: Theme.blue
        text: "任职中"
    }
    Row {
        x: 240
        y: 22
        spacing: 18

        Heading { objectName: "textpName"; wrap: false }
        TextPro { objectName: "textpAge"; anchors.bottom: parent.bottom; color: Theme.inkSoft }
    }
    Chip {
        objectName: "go玩家关系"
        label.objectName: "textp玩家关系"
        anchors { right: parent.right; rightMargin: 28 }
        y: 26
        color: Theme.vermilion
    }
    Caption { objectName: "textp家族名称"; x: 240; y: 84; width: parent.width - 270; wrap: false; shrinkToFit: true }
    Row {
        id: arts
        // The six share the width beside the portrait, each score close to its art, so that one of three digits keeps
        // clear of the next art.
        readonly property real valueWidth: (cell.width - 270 - 5 * spacing) / 6 - 38

        x: 240
        y: 130
        spacing: 4

        ArtValue { art: "礼"; value.objectName: "textp礼"; spacing: 2; valueWidth: arts.valueWidth }
        ArtValue { art: "乐"; value.objectName: "textp乐"; spacing: 2; valueWidth: arts.valueWidth }
        ArtValue { art: "射"; value.objectName: "textp射"; spacing: 2; valueWidth: arts.valueWidth }
        ArtValue { art: "御"; value.objectName: "textp御"; spacing: 2; valueWidth: arts.valueWidth }
        ArtValue { art: "书"; value.objectName: "textp书"; spacing: 2; valueWidth: arts.valueWidth }
        ArtValue { art: "数"; value.objectName: "textp数"; spacing: 2; valueWidth: arts.valueWidth }
    }
    Item {
        x: 240
        y: 184
        width: parent.width - 270
        height: 48
        clip: true

        // Tags that do not fit wrap to a line the clip hides, rather than show cut in half.
        Flow {
            width: parent.width
            spacing: 10

            Seed { objectName: "goRoleSelectTraitBox"; RoleSelectTraitBox {} }
        }
    }
    TextPro { objectName: "textp说媒难度"; x: 240; y: 242; fontSize: Theme.fontSmall + 2 }
    Row {
        objectName: "go存在血脉"
        anchors { right: parent.right; rightMargin: 28 }
        y: 232
        spacing: 8

        Seed { objectName: "goRoleSelectBloodlineBox"; RoleSelectBloodlineBox {} }
    }
    Caption {
        objectName: "go暂无血脉"
        anchors { right: parent.right; rightMargin: 28 }
        y: 246
        text: "无特殊血脉"
    }
    Item { objectName: "rtf顺序组"; visible: false }
}
