import QtQuick
import Qelmara

// One person in full: face, arts, traits, kin, and what the player may do with them.
PaperScreen {
    id: screen

    component RoleTraitBox: ButtonPro {
        objectName: "btnpClick"
        width: chip.width
        height: 56

        Plate {
            id: chip

            objectName: "rtfClick"
            width: name.width + 28
            height: parent.height
            radius: 8
            color: Theme.paperLight
            borderColor: Theme.line
            borderWidth: 2

            TextPro { id: name; objectName: "textp特质"; anchors.centerIn: parent; wrap: false }
        }
    }
    component RoleBloodlineBox: ButtonPro {
        objectName: "btnpClick"
        // As wide as its name, so a long one does not run into the next badge.
        width: Math.max(230, bloodlineRow.width)
        height: 72

        Row {
            id: bloodlineRow
            objectName: "rtfClick"
            spacing: 8

            Picture { objectName: "img血脉图标"; width: 64; height: 64; anchors.verticalCenter: parent.verticalCenter }
            TextPro { objectName: "textp血脉名称"; anchors.verticalCenter: parent.verticalCenter; bold: true; wrap: false }
        }
    }
    component RoleMarrySelectBox: Item {
        width: 24
        height: 24

        Plate { objectName: "go选中"; anchors.fill: parent; radius: 12; color: Theme.vermilion }
        Plate { objectName: "go未选中"; anchors.fill: parent; radius: 12; color: Theme.paperDark; borderColor: Theme.line; borderWidth: 2 }
    }
    component ArtButton: ButtonPro {
        property alias art: artName.text
        property alias anchor: anchorPoint

        width: 158
        height: 132

        Card { anchors.fill: parent; inset: parent.pressed }
        TextPro { id: artName; y: 12; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.inkSoft }
        TextPro {
            y: 58
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: parent.text
            fontSize: Theme.fontTitle
            bold: true
            color: Theme.wood
        }
        Item { id: anchorPoint; anchors.fill: parent }
    }
    component ActionMedallion: RoundButton {
        width: 120
    }
    // Narrow enough that all nine fit in one row: a tab cut at the edge reads as broken, not as more to scroll.
    component RelationTab: TabButton { width: text.length > 2 ? 132 : 100 }

    title: "人物志"
    closeButton.objectName: "btnpClose"
    corner: RoundButton { objectName: "btnp关闭"; width: 96; sign: "close" }

    // The face, the name and the nearest kin.
    Picture { x: 0; y: 0; width: 372; height: 440; source: "frame_portrait"; mode: Picture.Sliced; slice: 44 }
    Portrait { objectName: "avatarMySelf"; x: 14; y: 14; width: 344 }
    Plate {
        objectName: "go已死亡"
        x: 250
        y: 330
        width: 100
        height: 100
        radius: 14
        rotation: -12
        color: "transparent"
        borderColor: Theme.vermilion
        borderWidth: 6

        TextPro { anchors.centerIn: parent; text: "已故"; color: Theme.vermilion; fontSize: Theme.fontHeading; bold: true }
    }
    RoundButton { objectName: "btnp收藏"; x: 292; y: 12; width: 72; sign: "star" }

    Column {
        x: 396
        y: 0
        width: parent.width - x
        spacing: 6

        Row {
            spacing: 16

            TextPro { objectName: "textp角色名字"; fontSize: Theme.fontTitle; bold: true; wrap: false }
            Chip { objectName: "go自己辞世"; anchors.verticalCenter: parent.verticalCenter; color: Theme.ink; text: "辞世" }
        }
        Row {
            spacing: 18

            TextPro { objectName: "textp角色关系"; color: Theme.vermilion; wrap: false }
            TextPro { objectName: "textp角色年龄"; wrap: false }
            Caption { objectName: "textpID"; anchors.bottom: parent.bottom; wrap: false }
        }
        Caption { objectName: "textp职业"; width: parent.width; wrap: false; shrinkToFit: true; fontSize: Theme.fontBody - 2 }
    }
    Row {
        x: 396
        y: 176
        spacing: 22

        FamilyRelationBox { objectName: "go父亲" }
        FamilyRelationBox { objectName: "go母亲" }
        FamilyRelationBox { objectName: "go对象" }
    }
    Row {
        objectName: "go对象切换"
        x: 396 + 2 * (190 + 22) - 10
        y: 396
        spacing: 10

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            Seed { objectName: "goRoleMarrySelectBox"; RoleMarrySelectBox {} }
        }
        RoundButton { objectName: "btnp对象切换"; width: 56; sign: "refresh"; tone: "paper" }
    }

    // Favour, present state and the six arts.
    Row {
        y: 462
        spacing: Theme.gap

        ButtonPro {
            objectName: "btnp好感"
            width: 300
            height: Theme.tapSize

            Card { anchors.fill: parent; inset: parent.pressed }
            Row {
                objectName: "rtf好感"
                anchors.centerIn: parent
                spacing: 12

                Picture { objectName: "img好感"; width: 48; height: 48; anchors.verticalCenter: parent.verticalCenter; source: "sign_heart"; color: Theme.vermilion }
                TextPro { text: "好感"; anchors.verticalCenter: parent.verticalCenter; color: Theme.inkSoft }
                TextPro { objectName: "textp好感"; anchors.verticalCenter: parent.verticalCenter; bold: true }
            }
        }
        ActionButton {
            id: flagButton
            objectName: "btnpFlag"
            width: 240
            height: Theme.tapSize
            tone: "paper"
            text: "近况"
        }
    }
    // The present states' toast hangs from here, over the kin above the button: the arts below are what a state
    // changes, so they stay in sight beside it.
    Item { objectName: "rtfFlag"; x: flagButton.x; y: 176; width: flagButton.width; height: 0 }
    Row {
        y: 576
        spacing: 12

        ArtButton { objectName: "btnp礼"; art: "礼"; anchor.objectName: "rtf礼" }
        ArtButton { objectName: "btnp乐"; art: "乐"; anchor.objectName: "rtf乐" }
        ArtButton { objectName: "btnp射"; art: "射"; anchor.objectName: "rtf射" }
        ArtButton { objectName: "btnp御"; art: "御"; anchor.objectName: "rtf御" }
        ArtButton { objectName: "btnp书"; art: "书"; anchor.objectName: "rtf书" }
        ArtButton { objectName: "btnp数"; art: "数"; anchor.objectName: "rtf数" }
    }

    // Traits and bloodlines.
    Item {
        objectName: "rtf特质"
        y: 726
        width: parent.width
        height: 124

        Heading { y: 8; text: "特质"; color: Theme.wood }
        Caption { objectName: "go无特质"; x: 110; y: 8; text: "此人的特质还有待挖掘" }
        // Two rows show at once; a person with more traits scrolls them.
        ScrollArea {
            x: 110
            width: parent.width - x
            height: parent.height

            Flow {
                width: parent.width - 12
                spacing: 12

                Seed { objectName: "goRoleTraitBox"; RoleTraitBox {} }
            }
        }
    }
    Item {
        y: 858
        width: parent.width
        height: 76

        Heading { y: 10; text: "血脉"; color: Theme.wood }
        ScrollArea {
            objectName: "scroll血脉"
            x: 110
            width: parent.width - x - 200
            height: parent.height
            horizontal: true
            vertical: false

            Row {
                spacing: 16

                Seed { objectName: "goRoleBloodlineBox"; RoleBloodlineBox {} }
            }
        }
        ActionButton { objectName: "btnp血脉详情"; x: parent.width - 180; width: 180; height: 76; tone: "paper"; text: "详情"; fontSize: Theme.fontBody }
        Item {
            objectName: "go空血脉"
            x: 110
            width: parent.width - x
            height: parent.height

            ActionButton { objectName: "btnp空血脉"; width: parent.width; height: 76; tone: "paper"; text: "无特殊血脉 · 览天下血脉"; fontSize: Theme.fontBody }
        }
    }

    // What the player may do.
    ScrollArea {
        objectName: "scroll操作组"
        y: 952
        width: parent.width
        height: 164
        horizontal: true
        vertical: false

        Row {
            x: 20
            spacing: 44

            GrayscaleComponent {
                objectName: "gray问好行为"
                width: 120
                height: 150

                ActionMedallion { objectName: "btnp问好行为"; text: "问好"; tone: "green"; sign: "heart" }
            }
            GrayscaleComponent {
                objectName: "gray侮辱行为"
                width: 120
                height: 150

                ActionMedallion { objectName: "btnp侮辱行为"; text: "侮辱"; tone: "red"; sign: "close" }
            }
            ActionMedallion {
                objectName: "btnp更多行为"
                text: "更多"
                tone: "gold"
                sign: "plus"

                Item { objectName: "rtf更多行为"; anchors.fill: parent }
            }
            ActionMedallion { objectName: "btnp族谱"; text: "族谱"; sign: "search" }
            ActionMedallion { objectName: "btnp裁剪"; text: "修容"; sign: "edit" }
            ActionMedallion { objectName: "btnp日志"; text: "生平"; sign: "question" }
        }
    }

    // Kin and acquaintances.
    ScrollArea {
        y: 1130
        width: parent.width
        height: Theme.tapSize + 4
        horizontal: true
        vertical: false
        showScrollBar: false

        Row {
            spacing: 8

            RelationTab { objectName: "btnp子嗣"; text: "子嗣" }
            RelationTab { objectName: "btnp兄弟"; text: "手足" }
            RelationTab { objectName: "btnp侧室"; text: "侧室" }
            RelationTab { objectName: "btnp朋友"; text: "朋友" }
            RelationTab { objectName: "btnp仇敌"; text: "仇敌" }
            RelationTab { objectName: "btnp暗侣"; text: "暗侣" }
            RelationTab { objectName: "btnp发小"; text: "青梅" }
            RelationTab { objectName: "btnp金兰"; text: "结义" }
            RelationTab { objectName: "btnp娃娃亲"; text: "娃娃亲" }
        }
    }
    Item {
        objectName: "go子嗣和兄弟"
        y: 1230
        width: parent.width
        height: parent.height - y

        Card { anchors.fill: parent; inset: true }
        ScrollArea {
            objectName: "scroll子嗣和兄弟"
            anchors { fill: parent; margins: 12 }

            Column {
                width: parent.width
                spacing: 10

                Seed { objectName: "goRoleSimpleInfoBox"; RoleSimpleInfoBox {} }
            }
        }
        TextPro {
            objectName: "goRelationEmpty"
            anchors.centerIn: parent
            color: Theme.inkSoft
            text: "尚无一人"
        }
    }
    Item {
        objectName: "go侧室"
        y: 1230
        width: parent.width
        height: parent.height - y

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 18

            Seed { objectName: "goRoleConcubineBox"; RoleConcubineBox {} }
        }
    }
}
