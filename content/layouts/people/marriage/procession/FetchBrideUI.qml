import QtQuick
import Qelmara

// The bridal procession on its way, against the auspicious hours.
UILink {
    layerType: LayerType.Bottom

    Item {
        anchors.fill: parent
        clip: true

        Item {
            objectName: "rtfbg"
            anchors.centerIn: parent
            width: 3240
            height: parent.height

            Row {
                anchors.fill: parent

                // Every other copy mirrored, so that the edges meet.
                Picture { width: 1080; height: parent.height; source: "backdrop_river_valley"; mode: Picture.Stretch; mirror: true }
                Picture { width: 1080; height: parent.height; source: "backdrop_river_valley"; mode: Picture.Stretch }
                Picture { width: 1080; height: parent.height; source: "backdrop_river_valley"; mode: Picture.Stretch; mirror: true }
            }
        }
    }
    Picture {
        objectName: "img迎亲队伍"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 880
        width: 1080
        height: 324
        source: "procession_party"
    }
    UIVideoPlayer {
        objectName: "video迎亲"
        clipAddress: "Assets/ABs/Video/迎亲.webm"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -80
        width: 1080
        height: 720
        loop: false
        playOnEnable: false
    }
    Card {
        x: Theme.margin
        y: 40
        width: parent.width - 2 * Theme.margin
        height: 250

        ButtonPro {
            objectName: "btnp吉时"
            x: 20
            y: 20
            width: 210
            height: 210

            Plate { anchors.fill: parent; radius: 105; color: Theme.vermilion; borderColor: Theme.gold; borderWidth: 5 }
            TextPro { anchors.horizontalCenter: parent.horizontalCenter; y: 30; text: "吉时"; color: Theme.goldLight; bold: true }
            TextPro {
                objectName: "textp剩余吉时"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 80
                fontSize: Theme.fontDisplay
                color: Theme.paperLight
                bold: true
                wrap: false
            }
        }
        Heading { x: 260; y: 36; text: "迎亲进度" }
        TextPro { objectName: "textp迎亲进度"; x: 460; y: 40; bold: true; color: Theme.vermilion }
        Slider { objectName: "slider迎亲进度"; x: 260; y: 120; width: 520; interactable: false; fillColor: Theme.vermilion; trackHeight: 28 }
        Item {
            anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
            width: 200
            height: 104

            ActionButton { objectName: "btnp暂停"; anchors.fill: parent; tone: "paper"; text: "暂停" }
            ActionButton { objectName: "btnp继续"; anchors.fill: parent; text: "继续" }
        }
    }
    Card {
        x: Theme.margin
        y: parent.height - height - 60
        width: parent.width - 2 * Theme.margin
        height: 640

        Heading { x: 30; y: 24; text: "迎亲宾客" }
        Caption { x: 240; y: 34; text: "点其容像可观其人" }
        Grid {
            x: 30
            y: 100
            columns: 4
            columnSpacing: 18
            rowSpacing: 16

            Seed {
                objectName: "goFetchBrideGuest"

                FetchBrideGuest {}
            }
        }
    }
    Plate {
        objectName: "go拦截"
        anchors.fill: parent
        raycastTarget: true
    }
}
