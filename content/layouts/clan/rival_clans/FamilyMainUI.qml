import QtQuick
import Qelmara

// A rival clan as the player sees it: its heads, the four values the player works on, what it saves towards, the
// envoy stationed there, its chronicle, and the doors to every dealing with it.
PaperScreen {
    component PersonButton: ButtonPro {
        property alias caption: captionText.text

        width: 210
        height: 290

        Picture { anchors.fill: parent; source: "frame_portrait"; mode: Picture.Sliced; slice: 44 }
        Caption { id: captionText; anchors.horizontalCenter: parent.horizontalCenter; y: 16 }
    }
    title: "世家"
    titleLabel.objectName: "textp家族名称"
    closeButton.objectName: "btnp关闭"

    // The heads of the clan.
    Card { width: parent.width; height: 330 }
    PersonButton {
        objectName: "btnp族长"
        x: 20
        y: 20
        caption: "族长"

        RoundPortrait { objectName: "avatar族长头像"; anchors.horizontalCenter: parent.horizontalCenter; y: 64; width: 160; raycastTarget: false }
        TextPro { objectName: "textp族长名称"; anchors.horizontalCenter: parent.horizontalCenter; y: 232; width: 190; horizontalAlignment: Text.AlignHCenter; bold: true; wrap: false; shrinkToFit: true }
    }
    PersonButton {
        objectName: "btnp继承人"
        x: 246
        y: 20
        caption: "继承人"

        RoundPortrait { objectName: "avatar继承人头像"; anchors.horizontalCenter: parent.horizontalCenter; y: 64; width: 160; raycastTarget: false }
        TextPro { objectName: "textp继承人名称"; anchors.horizontalCenter: parent.horizontalCenter; y: 232; width: 190; horizontalAlignment: Text.AlignHCenter; bold: true; wrap: false; shrinkToFit: true }
    }
    Column {
        x: 484
        y: 28
        width: parent.width - x - 24
        spacing: 10

        TextPro { objectName: "textp门第"; width: parent.width; color: Theme.wood; bold: true }
        TextPro { objectName: "textp家风"; width: parent.width; color: Theme.wood }
        // The bloodlines that the heads' portraits wear as horns, marks and tails.
        TextPro { objectName: "textp血脉"; width: parent.width; color: Theme.wood; fontSize: Theme.fontSmall; wrap: false; shrinkToFit: true }
        TextPro { objectName: "textp继承危机"; width: parent.width; color: Theme.bad; fontSize: Theme.fontSmall }
        Row {
            spacing: 16

            ActionButton { objectName: "btnp结交"; width: 230; height: 92; tone: "paper"; text: "登门结交"; fontSize: Theme.fontBody }
            ActionButton { objectName: "btnp探底"; width: 230; height: 92; tone: "paper"; text: "暗中探底"; fontSize: Theme.fontBody }
        }
    }

    // The four values.
    Card { y: 344; width: parent.width; height: 300 }
    Column {
        x: 24
        y: 358
        width: parent.width - 48
        spacing: 6

        Row {
            height: 88
            spacing: 16

            TextPro { objectName: "textp恩义状态"; width: 230; anchors.verticalCenter: parent.verticalCenter; wrap: false; shrinkToFit: true }
            TextPro { objectName: "textp恩义值"; width: 80; anchors.verticalCenter: parent.verticalCenter; bold: true; horizontalAlignment: Text.AlignRight }
            Row {
                anchors.verticalCenter: parent.verticalCenter

                ProgressBar { objectName: "slider负恩义进度条"; width: 210; height: 36; fillsFromRight: true; fillColor: Theme.vermilion }
                Plate { width: 4; height: 48; color: Theme.wood; anchors.verticalCenter: parent.verticalCenter }
                ProgressBar { objectName: "slider正恩义进度条"; width: 210; height: 36 }
            }
            ActionButton { objectName: "btnp恩义"; width: 180; height: 88; tone: "green"; text: "恩义"; fontSize: Theme.fontBody }
        }
        Row {
            height: 88
            spacing: 16

            TextPro { objectName: "textp渗透状态"; width: 230; anchors.verticalCenter: parent.verticalCenter; wrap: false; shrinkToFit: true }
            TextPro { objectName: "textp渗透值"; width: 80; anchors.verticalCenter: parent.verticalCenter; bold: true; horizontalAlignment: Text.AlignRight }
            ProgressBar { objectName: "slider渗透进度条"; width: 424; height: 36; anchors.verticalCenter: parent.verticalCenter }
            ActionButton { objectName: "btnp渗透"; width: 180; height: 88; tone: "blue"; text: "渗透"; fontSize: Theme.fontBody }
        }
        Row {
            height: 88
            spacing: 24

            ButtonPro {
                objectName: "btnp奢靡介绍"
                width: 468
                height: 88

                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12

                    TextPro { objectName: "textp奢侈状态"; width: 260; wrap: false; shrinkToFit: true }
                    TextPro { objectName: "textp奢侈值"; width: 70; bold: true }
                    Picture { width: 56; height: 56; source: "sign_question"; color: Theme.wood }
                }
            }
            ButtonPro {
                objectName: "btnp和谐介绍"
                width: 468
                height: 88

                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12

                    TextPro { objectName: "textp和谐状态"; width: 260; wrap: false; shrinkToFit: true }
                    TextPro { objectName: "textp和谐值"; width: 70; bold: true }
                    Picture { width: 56; height: 56; source: "sign_question"; color: Theme.wood }
                }
            }
        }
    }

    // What the clan saves towards, and the player's envoy there.
    Card { y: 658; width: parent.width; height: 360 }
    Column {
        x: 24
        y: 672
        width: 440
        spacing: 8

        Row {
            spacing: 8

            Caption { anchors.verticalCenter: parent.verticalCenter; text: "重心" }
            TextPro { objectName: "textp志向"; width: 260; anchors.verticalCenter: parent.verticalCenter; bold: true; color: Theme.wood; wrap: false; shrinkToFit: true }
            RoundButton { objectName: "btnp志向介绍"; width: 72; sign: "question"; anchors.verticalCenter: parent.verticalCenter }
        }
        Row {
            spacing: 8

            Caption { anchors.verticalCenter: parent.verticalCenter; text: "储备" }
            TextPro { objectName: "textp资金储备"; anchors.verticalCenter: parent.verticalCenter; bold: true }
        }
        ProgressBar { objectName: "slider进度"; label.objectName: "textp志向进度"; width: 420; height: 48 }
    }
    Plate { x: 488; y: 680; width: 3; height: 316; color: Theme.line }
    Item {
        x: 510
        y: 672
        width: parent.width - x - 24
        height: 336

        Caption { text: "驻族使者" }
        Item {
            objectName: "go不存在使者"
            anchors.fill: parent

            Item {
                objectName: "go未安排使者"
                anchors.fill: parent

                Caption { y: 104; width: parent.width; text: "尚无使者驻于此家。遣一位使者常驻，每年可增恩义或渗透。" }
            }
        }
        Item {
            objectName: "go存在使者"
            anchors.fill: parent

            Item {
                objectName: "go已安排使者"
                anchors.fill: parent

                RoundPortrait { objectName: "avatarRoleMask"; x: 0; y: 84; width: 124; raycastTarget: false }
                Column {
                    x: 140
                    y: 96
                    spacing: 6

                    Row {
                        spacing: 10

                        ActionButton { objectName: "btnp交好策略"; width: 150; height: 88; tone: "paper"; text: "交好"; fontSize: Theme.fontBody }
                        ActionButton { objectName: "btnp渗透策略"; width: 150; height: 88; tone: "paper"; text: "渗透"; fontSize: Theme.fontBody }
                    }
                    TextPro { objectName: "textp策略加成"; fontSize: Theme.fontSmall }
                }
                ActionButton { objectName: "btnp撤销使者"; x: 0; y: 240; width: 150; height: 90; tone: "red"; text: "召回"; fontSize: Theme.fontBody }
                ActionButton { objectName: "btnp重金交好"; x: 166; y: 240; width: 296; height: 90; tone: "gold"; text: "重金交好"; fontSize: Theme.fontBody }
                ActionButton { objectName: "btnp重金打点"; x: 166; y: 240; width: 296; height: 90; tone: "gold"; text: "重金打点"; fontSize: Theme.fontBody }
            }
        }
        ActionButton { objectName: "btnp使者"; x: parent.width - width; y: -6; width: 190; height: 88; tone: "green"; text: "派遣"; fontSize: Theme.fontBody }
    }

    // The chronicle, newest first.
    Card {
        y: 1032
        width: parent.width
        height: outOfReach.visible ? 388 : 440
        inset: true

        SectionTitle { x: 24; y: 8; width: parent.width - 48; text: "编年史" }
        ScrollList {
            objectName: "sv编年史"
            x: 16
            y: 76
            width: parent.width - 32
            height: parent.height - 92
            spacing: 2

            FamilyChronicleBox { objectName: "goFamilyChronicleBox" }
        }
        EmptyState { objectName: "go编年史空"; anchors.centerIn: parent; text: "此家近年无事可记。" }
    }

    // Why the greyed dealings cannot be had, before they are tried.
    TextPro { id: outOfReach; objectName: "textp未接壤"; x: 24; y: 1430; width: parent.width - 48; color: Theme.bad; fontSize: Theme.fontSmall; wrap: false; shrinkToFit: true; text: "与本族领地未接壤，灰色诸事皆不可行。" }

    // Every dealing with the clan.
    Grid {
        y: 1488
        width: parent.width
        columns: 4
        columnSpacing: 12
        rowSpacing: 12

        ActionButton {
            objectName: "btnp交好"
            width: 243
            height: 96
            tone: "green"
            text: "交好谋划"
            fontSize: Theme.fontBody

            RedDotComponent { objectName: "reddot交好" }
        }
        ActionButton {
            objectName: "btnp阴谋"
            width: 243
            height: 96
            tone: "blue"
            text: "阴谋谋划"
            fontSize: Theme.fontBody

            RedDotComponent { objectName: "reddot阴谋" }
        }
        ActionButton { objectName: "btnp内库"; width: 243; height: 96; tone: "gold"; text: "内库"; fontSize: Theme.fontBody }
        ActionButton { objectName: "btnp宣战"; width: 243; height: 96; tone: "red"; text: "宣战"; fontSize: Theme.fontBody }
        ActionButton { objectName: "btnp联姻"; width: 243; height: 96; tone: "paper"; text: "联姻"; fontSize: Theme.fontBody }
        ActionButton { objectName: "btnp族人总览"; width: 243; height: 96; tone: "paper"; text: "族人总览"; fontSize: Theme.fontBody }
        ActionButton { objectName: "btnp产业总览"; width: 243; height: 96; tone: "paper"; text: "产业总览"; fontSize: Theme.fontBody }
        ActionButton {
            objectName: "btnp委托"
            width: 243
            height: 96
            tone: "paper"
            text: "委托"
            fontSize: Theme.fontBody

            RedDotComponent { objectName: "reddot委托" }
        }
    }
}
