import QtQuick
import Qelmara

// One of the matchmaker's candidates.
Card {
    width: 1008
    height: 420

    ButtonPro {
        objectName: "btnp查看头像"
        x: 24
        y: 24
        width: 230
        height: 270

        Portrait { objectName: "avatarRoleMask"; anchors.horizontalCenter: parent.horizontalCenter; width: 230; raycastTarget: false }
    }
    Caption { x: 24; y: 298; width: 230; horizontalAlignment: Text.AlignHCenter; text: "点像观容" }
    Chip { objectName: "img佳"; x: 30; y: 30; color: Theme.vermilion; text: "上佳" }
    Row {
        x: 280
        y: 26
        spacing: 18

        Heading { objectName: "textpName"; wrap: false }
        TextPro { objectName: "textpAge"; anchors.bottom: parent.bottom; color: Theme.inkSoft }
    }
    Grid {
        x: 280
        y: 94
        columns: 3
        columnSpacing: 24
        rowSpacing: 6

        ArtValue { art: "礼"; value.objectName: "textp礼" }
        ArtValue { art: "乐"; value.objectName: "textp乐" }
        ArtValue { art: "射"; value.objectName: "textp射" }
        ArtValue { art: "御"; value.objectName: "textp御" }
        ArtValue { art: "书"; value.objectName: "textp书" }
        ArtValue { art: "数"; value.objectName: "textp数" }
    }
    TextPro { objectName: "textp描述"; x: 280; y: 196; width: 440; fontSize: Theme.fontSmall + 2; color: Theme.inkSoft }
    TextPro {
        objectName: "textp成功率"
        x: 740
        y: 40
        width: 240
        horizontalAlignment: Text.AlignHCenter
        color: Theme.good
        fontSize: Theme.fontHeading
        bold: true
    }
    // A failed proposal's tip rises and fades in two seconds over the list; the card keeps the answer.
    TextPro {
        objectName: "textp缘分未到"
        x: 740
        y: 226
        width: 240
        horizontalAlignment: Text.AlignHCenter
        color: Theme.bad
        bold: true
        visible: false
        text: "缘分未到"
    }
    GrayscaleComponent {
        objectName: "gray说媒"
        x: 750
        y: 290
        width: 230
        height: 104

        ActionButton { objectName: "btnp说媒"; anchors.fill: parent; text: "说媒" }
    }
}
