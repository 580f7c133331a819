import QtQuick
import Qelmara

// A workshop that servants work: its workers, what it takes in, what it turns out, and its level.
PaperScreen {
    title: "作坊"
    closeButton.objectName: "btnpClose"

    Column {
        width: parent.width
        spacing: Theme.gap

        Card {
            width: parent.width
            height: 250

            Column {
                x: 40; y: 30
                width: parent.width - 2 * x - 300
                spacing: 14

                Row {
                    spacing: Theme.gap

                    Heading { objectName: "textp建筑名称"; wrap: false }
                    Chip { text: "等级"; label.objectName: "textp等级" }
                    Chip { objectName: "go自家"; text: "本家" }
                }
                TextPro { objectName: "textp建筑描述"; width: parent.width; lineHeight: 1.2 }
            }
            Column {
                x: parent.width - 290; y: 30
                spacing: 12

                ActionButton { objectName: "btnp榨油"; width: 250; height: 96; tone: "gold"; text: "开榨" }
                Row {
                    spacing: 8

                    ButtonPro {
                        objectName: "btnp自动进货"
                        width: 88; height: 88

                        Card { anchors.fill: parent; inset: true }
                        Picture { objectName: "img自动进货"; anchors.centerIn: parent; width: 56; height: 56; source: "sign_check"; color: Theme.green }
                    }
                    Caption { height: 88; verticalAlignment: Text.AlignVCenter; text: "自动进货" }
                }
            }
        }
        SectionTitle { text: "管事与家丁" }
        Item {
            objectName: "go管事"
            width: parent.width
            height: 380

            Card { anchors.fill: parent; inset: true }
            EmptyState { anchors.centerIn: parent; width: 600; text: "尚无人手在此做工" }
            Row { spacing: Theme.gap; Seed { objectName: "goBuildWorkManBox"; BuildWorkManBox {} } }
        }
        Row {
            spacing: Theme.gap

            RoundButton { objectName: "btnp减少家丁"; width: 96; sign: "minus" }
            RoundButton { objectName: "btnp增加家丁"; width: 96; sign: "plus" }
            ActionButton { objectName: "btnp最大家丁"; width: 200; height: 96; text: "最多" }
            TextPro { objectName: "textp家丁增加进度"; height: 96; verticalAlignment: Text.AlignVCenter }
            Seed { objectName: "goStuffServantBox"; Item { width: 60; height: 96 } }
        }
        Row {
            spacing: Theme.gap

            Seed { objectName: "goBuildAbilityBox"; BuildAbilityBox {} }
            Column { width: 700; Seed { objectName: "goBuildEffectBox"; BuildEffectBox {} } }
        }
        Card {
            width: parent.width
            height: 330
            inset: true

            Row {
                objectName: "go原材料框"
                x: 30; y: 24
                spacing: 8

                Seed { objectName: "goBuildStuffBox"; BuildStuffBox {} }
            }
            Picture { objectName: "go产出箭头"; x: parent.width / 2 - 40; y: 110; width: 80; height: 80; source: "sign_right"; color: Theme.green }
            Row {
                objectName: "go产出框"
                x: parent.width / 2 + 60; y: 24
                spacing: 8

                Seed { objectName: "goBuildProductBox"; BuildProductBox {} }
            }
            Caption { x: 30; y: parent.height - 56; text: "原料"; color: Theme.inkSoft }
            Caption { x: parent.width / 2 + 60; y: parent.height - 56; text: "产出"; color: Theme.inkSoft }
            Caption { objectName: "go材料不足"; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - 56; visible: false; text: "原料不足"; color: Theme.bad }
        }
        Row {
            spacing: 12

            Plate { objectName: "imgFill1"; width: 150; height: 40; radius: 20; color: Theme.paperDark }
            Plate { objectName: "imgFill2"; width: 150; height: 40; radius: 20; color: Theme.paperDark }
            Plate { objectName: "imgFill3"; width: 150; height: 40; radius: 20; color: Theme.paperDark }
            Plate { objectName: "imgFill4"; width: 150; height: 40; radius: 20; color: Theme.paperDark }
            TextPro { objectName: "textp推进进度"; height: 40; verticalAlignment: Text.AlignVCenter }
        }
    }

    footer: [
        ActionButton { objectName: "btnp推进"; width: 300; text: "推进" },
        ActionButton {
            objectName: "btnp建筑升级"
            width: 420
            text: "升级"
            caption.objectName: "textp升级价格"
        },
        Caption { objectName: "textp已达到最大级"; height: 104; verticalAlignment: Text.AlignVCenter }
    ]
}
