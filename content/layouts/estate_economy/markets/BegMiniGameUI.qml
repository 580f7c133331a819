import QtQuick
import Qelmara

// The begging game's street: the bowl on its lane, and what falls on it.
UITab {
    uiName: "BegMiniGameUI"
    atlas: "MiniGame"
    anchors.fill: parent

    Card {
        x: Theme.margin; y: 40
        width: parent.width - 2 * Theme.margin
        height: 150

        Row {
            x: 28; y: 24
            spacing: 8

            TextPro { objectName: "textp计时"; height: 48; verticalAlignment: Text.AlignVCenter }
            TextPro { objectName: "textp倒计时"; height: 48; verticalAlignment: Text.AlignVCenter; fontSize: Theme.fontHeading; bold: true; color: Theme.vermilion }
        }
        Row {
            x: 28; y: 88
            spacing: 6

            Seed { objectName: "goSmallGameLifeBox"; MiniGameLifeBox {} }
        }
        Row {
            x: 420; y: 24
            spacing: 12

            Picture { width: 48; height: 48; source: "MiniGame/铜币" }
            TextPro { objectName: "textp铜币数量"; width: 140; height: 48; verticalAlignment: Text.AlignVCenter; fontSize: Theme.fontHeading; bold: true }
        }
        Row {
            x: 420; y: 84
            spacing: 12

            Picture { width: 56; height: 48; source: "MiniGame/元宝" }
            TextPro { objectName: "textp元宝数量"; width: 140; height: 48; verticalAlignment: Text.AlignVCenter; fontSize: Theme.fontHeading; bold: true }
        }
        ActionButton { objectName: "btnp暂停"; x: parent.width - width - 24; y: 23; width: 200; tone: "paper"; text: "暂停" }
    }
    Item {
        objectName: "rtf掉落区"
        y: 200
        width: parent.width
        height: 1340
        clip: true

        Item {
            objectName: "rtf轨道"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 130
            width: 960
            height: 4

            Picture { x: -10; y: 50; width: 980; height: 60; source: "MiniGame/街道" }
        }
        Seed { objectName: "goBegMiniGameDropItemBox"; BegMiniGameDropItemBox {} }
        Item {
            id: bowl

            objectName: "rtf碗"
            x: (parent.width - width) / 2
            y: parent.height - 130 - height / 2
            width: 220
            height: 104

            Picture { id: bowlPicture; anchors.fill: parent; source: "MiniGame/碗" }
            TweenAnimPlayer {
                objectName: "anim碗"

                TweenAnimConfig { animType: "ShakeRotation"; target: bowlPicture; endValueV3: [0, 0, 18]; duration: 0.4; vibrato: 12 }
            }
        }
        Seed { objectName: "goFloatingText"; FloatingTextBox {} }
    }
    Joystick {
        objectName: "joystickFloating"
        y: 1560
        width: parent.width
        height: parent.height - y
    }
    Caption { anchors.horizontalCenter: parent.horizontalCenter; y: 1560 - 40; text: "按住下方左右拖动，移动瓷碗" }
}
