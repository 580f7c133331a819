import QtQuick
import Qelmara

// One tier of wedding: its picture, what it brings and what it costs.
Card {
    width: 1008
    // Grows with a long name or a third reward line rather than letting them run off the card.
    height: Math.max(250, info.y + info.height + 30)

    Picture { objectName: "img婚礼"; x: 20; y: 29; width: 256; height: 192 }
    Column {
        id: info
        x: 300
        y: 30
        width: 380
        spacing: 10

        TextPro { objectName: "textp婚礼名称"; width: parent.width; bold: true }
        TextPro { objectName: "textp收入"; width: parent.width; color: Theme.good; fontSize: Theme.fontSmall + 2 }
    }
    ActionButton {
        objectName: "btnp举办"
        anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
        width: 280
        height: 128
        tone: "gold"
        text: "举办"
        caption.objectName: "textp举办费用"
    }
}
