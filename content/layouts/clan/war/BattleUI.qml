import QtQuick
import Qelmara

// One battle between a rival (above) and the player's clan (below): staff the officers, watch it strike by strike,
// and accept how it ended.
PaperScreen {
    component SideHeader: Card {
        property alias nameLabel: factionName
        property alias troopLabel: troops
        property color tone

        width: parent.width
        height: 110

        TextPro { id: factionName; x: 28; anchors.verticalCenter: parent.verticalCenter; width: parent.width - 360; fontSize: Theme.fontHeading; bold: true; color: parent.tone; wrap: false; shrinkToFit: true }
        Row {
            anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
            spacing: 12

            Caption { anchors.verticalCenter: parent.verticalCenter; text: "兵力" }
            TextPro { id: troops; anchors.verticalCenter: parent.verticalCenter; fontSize: Theme.fontHeading; bold: true }
        }
    }

    title: "两军对阵"
    closeButton.objectName: "btnpClose"
    footer: [
        ActionButton { objectName: "btnp战斗开始"; width: 420; tone: "red"; text: "开战" },
        ActionButton { objectName: "btnp战斗暂停"; width: 220; tone: "paper"; text: "暂停" },
        ActionButton { objectName: "btnp战斗继续"; width: 220; tone: "green"; text: "继续" },
        ActionButton { objectName: "btnp战斗快进"; width: 220; tone: "paper"; text: "快进" },
        ActionButton { objectName: "btnp战斗结束快进"; width: 220; tone: "gold"; text: "常速" },
        ActionButton { objectName: "btnp战斗跳过"; width: 220; tone: "paper"; text: "跳过" },
        ActionButton { objectName: "btnp战斗结果"; width: 420; tone: "green"; text: "胜利" }
    ]

    // The rival's side.
    SideHeader { nameLabel.objectName: "textpA阵营名称"; troopLabel.objectName: "textpA阵营人数"; tone: Theme.vermilion }
    BattleRoleBox { objectName: "goA阵营先锋"; x: 0; y: 126; slotName: "先锋" }
    BattleRoleBox { objectName: "goA阵营大将"; x: 214; y: 126; slotName: "大将" }
    Item {
        x: 440
        y: 126
        width: parent.width - x
        height: 300

        Picture { objectName: "rtfA阵营士兵"; anchors.centerIn: parent; width: 540; height: 270; source: "battle_army_red" }
        Item { objectName: "rtfA阵营目标点"; anchors.centerIn: parent; width: 8; height: 8 }
    }

    // What happens between them.
    Card {
        y: 446
        width: parent.width
        height: 420

        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 22; width: 420; height: 76; source: "frame_plaque"; mode: Picture.Sliced; sliceX: 72 }
        TextPro { objectName: "textp回合"; anchors.horizontalCenter: parent.horizontalCenter; y: 34; width: 380; horizontalAlignment: Text.AlignHCenter; fontSize: Theme.fontHeading; bold: true; color: Theme.goldLight; wrap: false; shrinkToFit: true }
        TextPro { objectName: "textp回合文本"; x: 40; y: 124; width: parent.width - 80; height: 200; horizontalAlignment: Text.AlignHCenter }
        Item {
            objectName: "go战斗未开始"
            x: 40; y: 330
            width: parent.width - 80; height: 70

            Caption { anchors.centerIn: parent; text: "先锋单挑在前，大将统兵在后。" }
        }
        Item {
            objectName: "go战斗进行中"
            x: 40; y: 330
            width: parent.width - 80; height: 70

            Item {
                objectName: "go战斗中"
                anchors.fill: parent

                Chip { anchors.centerIn: parent; text: "鏖战正酣"; color: Theme.vermilion }
            }
        }
        Item {
            objectName: "go战斗结束"
            x: 40; y: 330
            width: parent.width - 80; height: 70

            Caption { anchors.centerIn: parent; text: "胜负已分，点下方按钮了结此战。" }
        }
    }

    // The player's side.
    Item {
        y: 882
        width: parent.width - 440
        height: 300

        Picture { objectName: "rtfB阵营士兵"; anchors.centerIn: parent; width: 540; height: 270; source: "battle_army_blue" }
        Item { objectName: "rtfB阵营目标点"; anchors.centerIn: parent; width: 8; height: 8 }
    }
    BattleRoleBox { objectName: "goB阵营先锋"; x: parent.width - 414; y: 882; slotName: "先锋" }
    BattleRoleBox { objectName: "goB阵营大将"; x: parent.width - 200; y: 882; slotName: "大将" }
    SideHeader { y: 1198; nameLabel.objectName: "textpB阵营名称"; troopLabel.objectName: "textpB阵营人数"; tone: Theme.blue }
    Row {
        y: 1326
        width: parent.width
        spacing: Theme.gap

        TextPro { objectName: "textp招募提醒"; width: parent.width - 300 - Theme.gap; anchors.verticalCenter: parent.verticalCenter; fontSize: Theme.fontSmall }
        ActionButton { objectName: "btnp内务编制"; width: 300; height: 96; tone: "paper"; text: "内务编制"; fontSize: Theme.fontBody }
    }

    // The strike effects, above everything.
    Picture { objectName: "go攻击光点"; width: 96; height: 96; source: "battle_glow" }
    Flipbook {
        objectName: "anim伤害"
        width: 220
        height: 220
        frames: ["battle_hurt_0", "battle_hurt_1", "battle_hurt_2", "battle_hurt_3"]
        frameRate: 12
        loop: false
    }
}
