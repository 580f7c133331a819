import QtQuick
import Qelmara

// The player's own clan at a glance: its leader, standing, land, troops, offices and generation names.
PaperScreen {
    component FamilyOfficeSimpleBox: ButtonPro {
        objectName: "btnp职司"
        width: 156
        height: 214

        RoundPortrait { objectName: "avatarRoleMask"; anchors.horizontalCenter: parent.horizontalCenter; width: 136; raycastTarget: false }
        Plate {
            objectName: "go空"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 136
            height: 136
            radius: 68
            color: Theme.paperDark
            borderColor: Theme.line
            borderWidth: 4

            TextPro { anchors.centerIn: parent; text: "空缺"; color: Theme.inkSoft; fontSize: Theme.fontSmall }
        }
        TextPro {
            objectName: "textp职司名称"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            bold: true
            color: Theme.wood
        }
        Item {
            width: 136
            height: 136
            anchors.horizontalCenter: parent.horizontalCenter

            RedDotComponent { objectName: "reddotDot" }
        }
    }
    component FigureRow: Row {
        property alias label: caption.text

        spacing: 14
        height: 76

        TextPro { id: caption; width: 100; anchors.verticalCenter: parent.verticalCenter; color: Theme.inkSoft }
    }

    title: "宗族"
    titleLabel.objectName: "textp家族名称"
    closeButton.objectName: "btnp关闭"
    corner: RoundButton { objectName: "btnp关闭2"; width: 96; sign: "close" }
    footer: [
        ActionButton { objectName: "btnp族人总览"; width: 300; tone: "paper"; text: "族人总览" },
        ActionButton {
            objectName: "btnp产业总览"
            width: 300
            tone: "paper"
            text: "产业总览"

            RedDotComponent { objectName: "reddot产业总览"; redDotId: 12010 }
        },
        ActionButton { objectName: "btnp内务编制"; width: 300; tone: "paper"; text: "内务编制" }
    ]

    // The leader and the clan's figures.
    Card { width: parent.width; height: 410 }
    ButtonPro {
        objectName: "btnp族长"
        x: 16
        y: 30
        width: 280
        height: 348

        Picture { anchors.fill: parent; source: "frame_portrait"; mode: Picture.Sliced; slice: 44 }
        Portrait { objectName: "avatar族长"; anchors.horizontalCenter: parent.horizontalCenter; y: 30; width: 250; raycastTarget: false }
    }
    Column {
        x: 320
        y: 16
        width: parent.width - x - 24
        spacing: 6

        TextPro { objectName: "textp族长名称"; width: parent.width; fontSize: Theme.fontHeading; bold: true; wrap: false; shrinkToFit: true }
        FigureRow {
            label: "门第"

            TextPro { objectName: "textp门第"; anchors.verticalCenter: parent.verticalCenter; color: Theme.vermilion; bold: true }
        }
        FigureRow {
            label: "威望"

            ProgressBar {
                objectName: "slider威望进度"
                label.objectName: "textp威望"
                anchors.verticalCenter: parent.verticalCenter
                width: 520
                height: 48
            }
        }
        // A grown clan's counts run to four figures on both sides: they shrink on one line rather than break.
        FigureRow {
            label: "土地"

            TextPro { objectName: "textp土地"; width: 200; anchors.verticalCenter: parent.verticalCenter; bold: true; wrap: false; shrinkToFit: true }
            RoundButton { objectName: "btnp土地数量介绍"; anchors.verticalCenter: parent.verticalCenter; width: 72; sign: "question" }
        }
        FigureRow {
            label: "部曲"

            TextPro { objectName: "textp兵力"; width: 200; anchors.verticalCenter: parent.verticalCenter; bold: true; wrap: false; shrinkToFit: true }
            RoundButton { objectName: "btnp兵力介绍"; anchors.verticalCenter: parent.verticalCenter; width: 72; sign: "question" }
            ActionButton { objectName: "btnp快速补齐"; anchors.verticalCenter: parent.verticalCenter; width: 180; height: 80; tone: "gold"; text: "快速补齐"; fontSize: Theme.fontBody - 2 }
        }
    }

    // The next family level.
    Card {
        y: 428
        width: parent.width
        height: 276

        GrayscaleComponent {
            objectName: "gray突破门第"
            x: 32
            y: 86
            width: 300
            height: 104

            ActionButton {
                objectName: "btnp突破门第"
                anchors.fill: parent
                tone: "gold"
                text: "突破门第"

                RedDotComponent { objectName: "reddot突破门第"; redDotId: 21000 }
            }
        }
        Plate { objectName: "go突破分割线"; x: 362; y: 30; width: 3; height: parent.height - 60; color: Theme.line }
        Column {
            objectName: "go下一级权益预览"
            x: 396
            y: 28
            width: parent.width - x - 28
            spacing: 6

            Caption { text: "下一门第可得" }
            TextPro { objectName: "textp下一级权益预览"; width: parent.width; lineHeight: 1.15 }
        }
        // At the last level, where the preview has nothing to show, what the prestige still brings.
        TextPro { objectName: "textp门第已至顶"; x: 396; y: 96; width: parent.width - x - 28; lineHeight: 1.15; color: Theme.inkSoft }
    }

    // The offices.
    Item {
        objectName: "go职司"
        y: 720
        width: parent.width
        height: 300

        SectionTitle { text: "职司" }
        Row {
            objectName: "rtf职司"
            y: 76
            spacing: 14

            Seed { objectName: "goFamilyOfficeSimpleBox"; FamilyOfficeSimpleBox {} }
        }
    }

    // In the offices' place until the clan may keep them.
    Item {
        objectName: "go职司未开"
        y: 720
        width: parent.width
        height: 300

        SectionTitle { text: "职司" }
        EmptyState {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 64
            width: 900
            text: "门第达到寒门后，可设六职司，择族人各掌一艺"
        }
    }

    // The generation names of the official line.
    Item {
        objectName: "go字辈"
        y: 1060
        width: parent.width
        height: parent.height - y

        SectionTitle { text: "字辈" }
        ScrollArea {
            objectName: "scroll字辈"
            y: 76
            width: parent.width
            height: parent.height - y

            Grid {
                columns: 10
                spacing: 5

                Seed { objectName: "goRoleGenerationCharacterBox"; RoleGenerationCharacterBox {} }
            }
        }
    }
}
