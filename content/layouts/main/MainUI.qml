import QtQuick
import Qelmara

// The evening's hub: the map under everything, the clan and its purse above, the features at the thumb.
UILink {
    layerType: LayerType.Root
    raycastTarget: false
    atlas: "Main"

    // Over the map and under the rest: names, bubbles and the long-press ring.
    Item {
        anchors.fill: parent

        // The name boards over the bubbles, whose pointers reach the board of the row above: a board's words are read,
        // and a tap passes through them to the bubble. Each seed has a layer of its own, as copies follow their seed.
        Item { anchors.fill: parent; Seed { objectName: "goMainItemGainBox"; MainItemGainBox { } } }
        Item { anchors.fill: parent; Seed { objectName: "goMainFamilyTokenBox"; MainFamilyTokenBox { } } }
        Item {
            objectName: "rtf改布局"
            width: 132
            height: 132
            visible: false

            Plate { anchors.fill: parent; radius: width / 2; color: Qt.alpha(Theme.ink, 0.35); borderColor: Theme.paperLight; borderWidth: 4 }
            Picture { objectName: "img改布局"; anchors { fill: parent; margins: 10 } source: "medallion_gold"; fillFrom: Picture.Clockwise; fillAmount: 0; opacity: 0.85 }
        }
    }

    // The header: a lacquered band with the leader, the clan and its purse.
    Item {
        id: header

        objectName: "rtf页眉"
        width: parent.width
        // To the foot of its paper band; the leader's medallion hangs below it.
        height: 286

        Picture { width: parent.width; height: 176; source: "backdrop_header"; mode: Picture.Stretch; raycastTarget: true }
        Plate {
            y: 176
            width: parent.width
            height: 110
            color: Qt.alpha(Theme.paper, 0.94)
            borderColor: Theme.wood
            borderWidth: 3
            raycastTarget: true

            Plate { y: parent.height - 8; width: parent.width; height: 8; color: Theme.wood }
        }
        ButtonPro {
            objectName: "btnp玩家"
            x: 22
            y: 30
            width: 230
            height: 230

            Plate { anchors.fill: parent; radius: width / 2; color: Theme.wood; borderColor: Theme.gold; borderWidth: 6 }
            RoundPortrait { objectName: "avatarRole"; anchors.centerIn: parent; width: 206; backdrop: Theme.paperDark; ring: Theme.goldLight }
        }
        Column {
            x: 272
            y: 22
            spacing: 6

            Row {
                spacing: Theme.gap

                TextPro {
                    objectName: "textp家族二字"
                    height: 84
                    fontSize: Theme.fontDisplay
                    bold: true
                    letterSpacing: 10
                    color: Theme.goldLight
                    outlineColor: Theme.ink
                    outlineWidth: 5
                    wrap: false
                }
                TextPro {
                    objectName: "textp家族三字"
                    height: 84
                    fontSize: Theme.fontDisplay - 8
                    bold: true
                    letterSpacing: 4
                    color: Theme.goldLight
                    outlineColor: Theme.ink
                    outlineWidth: 5
                    wrap: false
                }
                Chip { label.objectName: "textp家族品级"; y: 22; color: Theme.vermilion; label.fontSize: Theme.fontBody; implicitHeight: 52 }
            }
            OutlinedText { objectName: "textp家族传承时间"; fontSize: Theme.fontBody }
        }
        Row {
            anchors { right: parent.right; rightMargin: Theme.gap }
            y: 18
            spacing: 10

            RoundButton { objectName: "btnp存档"; width: 92; icon: "main_icon_save"; text: "存档" }
            RoundButton {
                objectName: "btnp设置"
                width: 92
                icon: "main_icon_setting"
                text: "设置"

                RedDotComponent { objectName: "reddot设置"; redDotId: 24000 }
            }
        }
        Row {
            x: 266
            y: 192
            spacing: 12

            MoneyBox { objectName: "go铜币栏"; width: 300 }
            MoneyBox { objectName: "go元宝栏"; width: 256 }
            Column {
                spacing: 2

                Row {
                    spacing: 6

                    Caption { text: "行动力"; height: 38; color: Theme.inkSoft }
                    TextPro { objectName: "textp行动力"; height: 38; bold: true; color: Theme.good }
                }
                Row {
                    spacing: 6

                    Caption { text: "闲家丁"; height: 38; color: Theme.inkSoft }
                    TextPro { objectName: "textp人口"; height: 38; bold: true; color: Theme.ink }
                }
            }
        }
        Item { objectName: "rtf铜币栏"; x: 266; y: 192; width: 300; height: Theme.tapSize }
        // On paper, where the shortfall's red reads as it does in the ledger; on the dark pill it was lost. It
        // stops touches, so that a tap on it does not open the building drawn beneath.
        PriceTag {
            objectName: "rtf家用漏洞"
            property bool raycastTarget: true
            x: 22
            y: 300
            height: 58
            color: Theme.paperLight
            label.fontSize: Theme.fontSmall + 2
            label.color: Theme.ink
            label.objectName: "textp家用漏洞"
        }
    }

    // The left column: the build mission, schemes under way and the wars.
    Column {
        objectName: "go左栏"
        x: 22
        y: 380
        width: 440
        spacing: 14

        ButtonPro {
            objectName: "btnp任务"
            width: parent.width
            height: 152

            Card { anchors.fill: parent }
            Picture { x: 14; y: 30; width: 92; height: 92; source: "main_icon_build" }
            Column {
                x: 116
                y: 16
                width: parent.width - 136

                Caption { text: "营造任务"; color: Theme.vermilion }
                TextPro { objectName: "textp任务名称"; width: parent.width; wrap: false; shrinkToFit: true; bold: true }
                TextPro { objectName: "textp任务数量"; color: Theme.good; fontSize: Theme.fontSmall }
            }
            RedDotComponent { objectName: "reddot任务" }
        }
        // The whole description, wrapped: the card grows with it.
        ButtonPro {
            objectName: "btnp恩义谋划"
            width: parent.width
            height: Math.max(116, graceText.implicitHeight + 32)

            Card { anchors.fill: parent }
            Picture { x: 14; y: 18; width: 80; height: 80; source: "main_icon_grace" }
            Column {
                id: graceText
                x: 104
                y: 12
                width: parent.width - 124

                Caption { text: "恩义谋划"; color: Theme.vermilion }
                TextPro { objectName: "textp恩义谋划"; width: parent.width; wrap: true; fontSize: Theme.fontSmall }
                TextPro { objectName: "textp恩义谋划进度"; color: Theme.good; fontSize: Theme.fontSmall }
            }
        }
        ButtonPro {
            objectName: "btnp阴谋谋划"
            width: parent.width
            height: Math.max(116, intrigueText.implicitHeight + 32)

            Card { anchors.fill: parent }
            Picture { x: 14; y: 18; width: 80; height: 80; source: "main_icon_intrigue" }
            Column {
                id: intrigueText
                x: 104
                y: 12
                width: parent.width - 124

                Caption { text: "阴谋谋划"; color: Theme.vermilion }
                TextPro { objectName: "textp阴谋谋划"; width: parent.width; wrap: true; fontSize: Theme.fontSmall }
                TextPro { objectName: "textp阴谋谋划进度"; color: Theme.bad; fontSize: Theme.fontSmall }
            }
        }
        Column {
            spacing: 10

            Seed { objectName: "goWarTitleBox"; WarTitleBox { } }
        }
        Row {
            spacing: Theme.gap

            RoundButton { objectName: "btnp问卷"; width: 96; icon: "main_icon_survey"; text: "问卷" }
            RoundButton { objectName: "btnp游戏评价"; width: 96; icon: "main_icon_review"; text: "评价" }
        }
    }

    // The right column: places to go, those that stay once opened above those that come and go with the year.
    Column {
        objectName: "go右栏"
        anchors { right: parent.right; rightMargin: 18 }
        y: 340
        // Room for each label, which hangs below its medallion, clear of the next medallion's rim.
        spacing: 40

        RoundButton { objectName: "btnp定位"; width: 100; icon: "main_icon_locate"; text: "定位" }
        RoundButton { objectName: "btnp账本"; width: 100; icon: "main_icon_ledger"; text: "账本" }
        RoundButton { objectName: "btnp排行榜"; width: 100; icon: "main_icon_rank"; text: "排行" }
        RoundButton {
            objectName: "btnp管家"
            width: 100
            icon: "main_icon_butler"
            text: "管家"

            RedDotComponent { objectName: "reddot管家"; redDotId: 26000 }
        }
        RoundButton {
            objectName: "btnp仙灵供奉"
            width: 100
            icon: "main_icon_shrine"
            text: "供奉"

            RedDotComponent { objectName: "reddot仙灵供奉"; redDotId: 28000 }
        }
        // Those that come and go with the year stand below, so that the others keep their places.
        RoundButton {
            objectName: "btnp朝廷"
            width: 100
            icon: "main_icon_court"
            text: "朝廷"

            RedDotComponent { objectName: "reddot朝廷"; redDotId: 15000 }
        }
        RoundButton {
            objectName: "btnp科举"
            width: 100
            icon: "main_icon_keju"
            text: "科举"

            RedDotComponent { objectName: "reddot科举"; redDotId: 16001 }
        }
        RoundButton {
            objectName: "btnp武举"
            width: 100
            icon: "main_icon_wuju"
            text: "武举"

            RedDotComponent { objectName: "reddot武举"; redDotId: 16002 }
        }
        RoundButton {
            objectName: "btnp游商"
            width: 100
            icon: "main_icon_merchant"
            text: "游商"

            RedDotComponent { objectName: "reddot游商"; redDotId: 25000 }
        }
    }

    // The secondary menu, which opens over the feature bar.
    Item {
        objectName: "go次级菜单栏"
        x: 16
        y: 1500
        width: 800
        height: 196
        opacity: 0
        visible: false

        Panel { anchors.fill: parent; raycastTarget: true }
        Row {
            anchors.centerIn: parent
            spacing: 18

            RoundButton {
                objectName: "btnp买地"
                width: 104
                icon: "main_icon_buy_land"
                text: "买地"

                RedDotComponent { objectName: "reddot买地" }
            }
            RoundButton {
                objectName: "btnp说媒"
                width: 104
                icon: "main_icon_matchmaking"
                text: "说媒"

                RedDotComponent { objectName: "reddot说媒"; redDotId: 11000 }
            }
            RoundButton {
                objectName: "btnp打工"
                width: 104
                icon: "main_icon_work"
                text: "打工"

                RedDotComponent { objectName: "reddot打工"; redDotId: 10003 }
            }
            RoundButton {
                objectName: "btnp科研"
                width: 104
                icon: "main_icon_science"
                text: "科研"

                RedDotComponent { objectName: "reddot科研"; redDotId: 23000 }
            }
            RoundButton {
                objectName: "btnp喜讯"
                width: 104
                icon: "main_icon_news"
                text: "喜讯"

                RedDotComponent { objectName: "reddot喜讯"; redDotId: 17000 }
            }
            RoundButton {
                objectName: "btnp事务"
                width: 104
                icon: "main_icon_affair"
                text: "事务"

                RedDotComponent { objectName: "reddot事件"; redDotId: 14000 }
            }
        }
        TweenAnimPlayer {
            objectName: "dtAnim次级菜单展开"

            TweenAnimConfig { animType: "CanvasGroupFade"; endValueFloat: 1; duration: 0.18 }
            TweenAnimConfig { animType: "Scale"; endValueV3: [1, 1, 1]; duration: 0.22; easeType: "OutBack" }
        }
        TweenAnimPlayer {
            objectName: "dtAnim次级菜单收缩"

            TweenAnimConfig { animType: "CanvasGroupFade"; endValueFloat: 0; duration: 0.14 }
            TweenAnimConfig { animType: "Scale"; endValueV3: [0.9, 0.9, 1]; duration: 0.14; easeType: "InQuad" }
        }
    }

    // The feature bar, and the seal that ends the year.
    Item {
        id: bar

        y: parent.height - 212
        width: parent.width
        height: 212

        // The bar's paper, over which the map's name boards stand whole.
        Plate {
            objectName: "rtf功能栏"
            y: 30
            width: parent.width
            height: parent.height - 30
            color: Qt.alpha(Theme.paper, 0.96)
            borderColor: Theme.wood
            borderWidth: 3
            raycastTarget: true

            Plate { width: parent.width; height: 8; color: Theme.wood }
        }
        Row {
            x: 14
            y: 52
            spacing: 10

            RoundButton {
                objectName: "btnp家族"
                width: 104
                icon: "main_icon_family"
                text: "家族"

                RedDotComponent { objectName: "reddot家族"; redDotId: 22000 }
            }
            RoundButton {
                objectName: "btnp势力"
                width: 104
                icon: "main_icon_faction"
                text: "势力"

                RedDotComponent { objectName: "reddot势力"; redDotId: 27000 }
            }
            RoundButton {
                objectName: "btnp总览"
                width: 104
                icon: "main_icon_overview"
                text: "总览"

                RedDotComponent { objectName: "reddot总览"; redDotId: 10002 }
            }
            RoundButton { objectName: "btnp寻访"; width: 104; icon: "main_icon_search"; text: "寻访" }
            RoundButton { objectName: "btnp仓库"; width: 104; icon: "main_icon_warehouse"; text: "仓库" }
            RoundButton {
                objectName: "btnp营造"
                width: 104
                icon: "main_icon_build"
                text: "营造"

                RedDotComponent { objectName: "reddot营造" }
            }
            RoundButton {
                objectName: "btnp更多"
                width: 104
                icon: "main_icon_more"
                text: "更多"

                RedDotComponent { objectName: "reddot更多"; redDotId: 10001 }
            }
        }
        ButtonPro {
            objectName: "btnp下一回合"
            x: parent.width - width - 10
            y: -44
            width: 248
            height: 248

            Picture {
                anchors.fill: parent
                source: "main_next_year"
                scale: parent.pressed ? 0.94 : 1
            }
            TextPro {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 40
                text: "下一年"
                fontSize: Theme.fontTitle + 4
                bold: true
                letterSpacing: 4
                color: Theme.goldLight
                outlineColor: "#6A1E14"
                outlineWidth: 4
            }
        }
    }
}
