import QtQuick
import Qelmara

UILink {
    layerType: LayerType.Root
    raycastTarget: true
    animPlayer: opening

    Picture { anchors.fill: parent; source: "backdrop_river_valley"; mode: Picture.Stretch }
    Item {
        id: masthead
        x: 90
        y: 110
        width: 900
        height: 320

        TextPro {
            id: title
            text: "瓜瓞绵绵"
            fontSize: 184
            lineHeight: 1.1
            letterSpacing: 6
            bold: true
            outlineColor: Theme.paperLight
            outlineWidth: 6
        }
        ClanSeal { x: title.width + 20; y: 84; width: 108 }
        Row {
            anchors.horizontalCenter: title.horizontalCenter
            y: 226
            spacing: Theme.gap

            Divider { y: 24; width: 130; color: Theme.gold }
            TextPro { height: 48; text: "一门兴衰　百代春秋"; letterSpacing: 8; color: Theme.inkSoft }
            Divider { y: 24; width: 130; color: Theme.gold }
        }
    }
    Column {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: extras.top; bottomMargin: Theme.gap }
        spacing: Theme.gap

        ActionButton { id: resume; objectName: "btnp继续游戏"; width: 480; height: 112; text: "继续游戏"; tone: "red" }
        ActionButton { objectName: "btnp新的开始"; width: 480; height: 112; text: "新的开始"; tone: resume.visible ? "paper" : "red" }
        ActionButton { objectName: "btnp读取存档"; width: 480; height: 112; text: "读取存档"; tone: "paper" }
    }
    Row {
        id: extras
        anchors { horizontalCenter: parent.horizontalCenter; bottom: version.top; bottomMargin: 12 }
        spacing: Theme.gap

        ActionButton { objectName: "btnp公告"; width: 230; height: Theme.tapSize; text: "公告"; tone: "paper"; fontSize: Theme.fontBody }
        ActionButton { objectName: "btnp鸣谢"; width: 230; height: Theme.tapSize; text: "鸣谢"; tone: "paper"; fontSize: Theme.fontBody }
    }
    Caption {
        id: version
        objectName: "textp版本提示"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }
        color: Theme.ink
    }
    TweenAnimPlayer {
        id: opening

        TweenAnimConfig { animType: "CanvasGroupFade"; endValueFloat: 0.2; isFrom: true; duration: 0.35 }
        TweenAnimConfig { animType: "AnchorPosY"; target: masthead; endValueFloat: 40; isFrom: true; isRelative: true }
    }
}
