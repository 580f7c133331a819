import QtQuick
import Qelmara

// A mini-game's page: its rules and a choice of easy or hard, a countdown, then the game itself.
UILink {
    layerType: LayerType.Bottom
    atlas: "MiniGame"

    Picture { anchors.fill: parent; source: "backdrop_page"; mode: Picture.Stretch }
    Item {
        objectName: "rtfGameRoot"
        anchors.fill: parent

        BegMiniGameUI {}
    }
    Item {
        objectName: "go准备阶段"
        anchors.fill: parent

        Picture {
            width: parent.width
            height: Theme.headerHeight
            source: "backdrop_header"
            mode: Picture.Stretch

            RoundButton { objectName: "btnp关闭"; x: Theme.margin - 8; y: 26; width: 108; height: 108; sign: "back" }
            TitlePlaque { anchors.horizontalCenter: parent.horizontalCenter; y: 26; text: "讨讨乐" }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 260
            spacing: 40

            Picture { width: 120; height: 120; source: "MiniGame/铜币" }
            Picture { width: 240; height: 112; y: 4; source: "MiniGame/碗" }
            Picture { width: 140; height: 120; source: "MiniGame/元宝" }
        }
        Card {
            x: Theme.margin; y: 440
            width: parent.width - 2 * Theme.margin
            height: 640

            SectionTitle { x: 36; y: 24; width: parent.width - 72; text: "玩法" }
            TextPro { objectName: "textp游戏规则"; x: 36; y: 110; width: parent.width - 72; lineHeight: 1.35 }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 120 }
            spacing: Theme.margin

            ActionButton { objectName: "btnp开始游戏简单"; width: 440; tone: "green"; text: "简单"; caption.text: "碗随手停" }
            ActionButton { objectName: "btnp开始游戏困难"; width: 440; tone: "red"; text: "困难"; caption.text: "碗行如滑，落物愈急" }
        }
    }
    Item {
        objectName: "go倒计时阶段"
        anchors.fill: parent

        Plate { anchors.fill: parent; color: Qt.alpha(Theme.ink, 0.35); raycastTarget: true }
        OutlinedText { id: three; anchors.centerIn: parent; text: "三"; fontSize: 260; opacity: 0 }
        OutlinedText { id: two; anchors.centerIn: parent; text: "二"; fontSize: 260; opacity: 0 }
        OutlinedText { id: one; anchors.centerIn: parent; text: "一"; fontSize: 260; opacity: 0 }
        TweenAnimPlayer {
            objectName: "anim倒计时阶段"

            TweenAnimConfig { animType: "CanvasGroupFade"; target: three; isFrom: false; endValueFloat: 1; duration: 0.15 }
            TweenAnimConfig { animType: "CanvasGroupFade"; target: three; endValueFloat: 0; delay: 0.8; duration: 0.2 }
            TweenAnimConfig { animType: "CanvasGroupFade"; target: two; endValueFloat: 1; delay: 1; duration: 0.15 }
            TweenAnimConfig { animType: "CanvasGroupFade"; target: two; endValueFloat: 0; delay: 1.8; duration: 0.2 }
            TweenAnimConfig { animType: "CanvasGroupFade"; target: one; endValueFloat: 1; delay: 2; duration: 0.15 }
            TweenAnimConfig { animType: "CanvasGroupFade"; target: one; endValueFloat: 0; delay: 2.8; duration: 0.2 }
        }
    }
}
