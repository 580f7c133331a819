import QtQuick
import Qelmara

// One place on the site's study tour: locked, free, or taken by a youth with the six arts shown.
Card {
    width: 320
    height: 360

    Item {
        objectName: "go人"
        anchors.fill: parent

        ButtonPro {
            objectName: "btnp头像"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            width: 150; height: 150

            RoundPortrait { objectName: "avatarRoleMask"; anchors.centerIn: parent; width: 146; raycastTarget: false }
        }
        TextPro { objectName: "textp名字"; y: 170; width: parent.width; horizontalAlignment: Text.AlignHCenter; bold: true; wrap: false; shrinkToFit: true }
        Grid {
            x: 24; y: 226
            columns: 3
            columnSpacing: 14
            rowSpacing: 8

            Row {
                spacing: 4

                Caption { text: "礼"; anchors.verticalCenter: parent.verticalCenter }
                TextPro { objectName: "textp礼"; width: 50; bold: true }
            }
            Row {
                spacing: 4

                Caption { text: "乐"; anchors.verticalCenter: parent.verticalCenter }
                TextPro { objectName: "textp乐"; width: 50; bold: true }
            }
            Row {
                spacing: 4

                Caption { text: "射"; anchors.verticalCenter: parent.verticalCenter }
                TextPro { objectName: "textp射"; width: 50; bold: true }
            }
            Row {
                spacing: 4

                Caption { text: "御"; anchors.verticalCenter: parent.verticalCenter }
                TextPro { objectName: "textp御"; width: 50; bold: true }
            }
            Row {
                spacing: 4

                Caption { text: "书"; anchors.verticalCenter: parent.verticalCenter }
                TextPro { objectName: "textp书"; width: 50; bold: true }
            }
            Row {
                spacing: 4

                Caption { text: "数"; anchors.verticalCenter: parent.verticalCenter }
                TextPro { objectName: "textp数"; width: 50; bold: true }
            }
        }
    }
    Item {
        objectName: "go空"
        anchors.fill: parent

        Picture { anchors.centerIn: parent; anchors.verticalCenterOffset: -24; width: 90; height: 90; source: "sign_plus"; color: Theme.line }
        Caption { y: 240; width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "虚位以待" }
    }
    Item {
        objectName: "go锁"
        anchors.fill: parent

        Card { anchors.fill: parent; inset: true }
        Picture { anchors.centerIn: parent; width: 80; height: 80; source: "sign_lock"; color: Theme.line }
        Caption { y: 250; width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "修缮后开放" }
    }
}
