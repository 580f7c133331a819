import QtQuick
import Qelmara

// One examinee: the arts that count, the chance with what has been paid, and the next sponsorship on offer.
Item {
    width: parent ? parent.width : 1008
    height: 260

    ButtonPro { objectName: "btnpClick"; anchors.fill: parent; Card { anchors.fill: parent } }
    RoundPortrait { objectName: "avatarRoleMask"; x: 20; y: 20; width: 140 }
    TextPro { objectName: "textp名字"; x: 184; y: 22; width: 300; bold: true; wrap: false; shrinkToFit: true }
    Caption { objectName: "textp年龄"; x: 184; y: 84 }
    Row {
        objectName: "go文举"
        x: 500; y: 24
        spacing: 16

        Caption { text: "书"; anchors.verticalCenter: parent.verticalCenter }
        TextPro { objectName: "textp书"; width: 90; fontSize: Theme.fontHeading; bold: true }
        Caption { text: "礼"; anchors.verticalCenter: parent.verticalCenter }
        TextPro { objectName: "textp礼"; width: 90; fontSize: Theme.fontHeading; bold: true }
    }
    Row {
        objectName: "go武举"
        x: 500; y: 24
        spacing: 16

        Caption { text: "射"; anchors.verticalCenter: parent.verticalCenter }
        TextPro { objectName: "textp射"; width: 90; fontSize: Theme.fontHeading; bold: true }
        Caption { text: "御"; anchors.verticalCenter: parent.verticalCenter }
        TextPro { objectName: "textp御"; width: 90; fontSize: Theme.fontHeading; bold: true }
    }
    TextPro { objectName: "textp上榜概率"; x: 500; y: 96; width: 480; color: Theme.good; fontSize: Theme.fontHeading; bold: true; wrap: false; shrinkToFit: true }
    // The offer is the button's price, not what was paid before.
    Row {
        x: 28; y: 178
        spacing: 8

        Caption { text: "下次资助"; height: 60; verticalAlignment: Text.AlignVCenter }
        TextPro { objectName: "textp增加上榜概率"; width: 560; height: 60; verticalAlignment: Text.AlignVCenter; wrap: false; shrinkToFit: true }
    }
    ActionButton {
        objectName: "btnp资助"
        anchors { right: parent.right; rightMargin: 24; bottom: parent.bottom; bottomMargin: 20 }
        width: 240; height: 92
        tone: "gold"
        text: "资助"
    }
}
