import QtQuick
import Qelmara

// This year's petitions: reports to read first, then requests to approve, then what is done.
UITab {
    // Above the button a band as tall as a tip is left bare: on a page full of letters, or under an answer's dialog,
    // it is where a tip rests clear of every card.
    readonly property real footRoom: Theme.footerHeight + 32

    uiName: "ButlerRequestUI"
    anchors.fill: parent

    ScrollList {
        // The sum of a reading of all takes a line above the button, so that it lies over no petition.
        readonly property real room: parent.height - parent.footRoom
                                     - (readSum.visible ? readSumPlate.height + 12 : 0)
                                     - (tipRoom.visible ? tipRoom.height : 0)
        // A petition's card (ButlerRequestBox) and the gap after it.
        readonly property real cardHeight: 270
        readonly property real pitch: cardHeight + spacing

        objectName: "sv请示"
        width: parent.width
        // Cut short for the tips, it ends on a whole petition: a sliver of the next one read as a blank card.
        height: tipRoom.visible ? Math.max(cardHeight, Math.floor((room + spacing) / pitch) * pitch - spacing) : room
        spacing: 16

        ButlerRequestBox {}
    }
    // His letters are not the year's news: say where that is.
    EmptyState {
        objectName: "go无禀帖"
        anchors.centerIn: parent
        width: 820
        text: "今年尚无禀帖呈上。\n一年大事见「更多」里的「喜讯」，\n朝廷与世家的订单见「更多」里的「事务」。"
    }
    // Room for the tips of a reading of all, which on a page full of letters had nowhere to rest but over them; it
    // closes once they have gone.
    Item {
        id: tipRoom

        objectName: "go阅读提示位"
        visible: false
        anchors { bottom: readSumPlate.top; bottomMargin: 6 }
        width: parent.width
        height: 400
    }
    // The sum on a plate of its own: bare under the list, its lines read as the last letter's, cut off.
    Card {
        id: readSumPlate

        visible: readSum.visible
        inset: true
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: parent.footRoom }
        width: parent.width
        height: readSum.height + 32
    }
    // What the last reading of all brought in and cost, in one sum.
    TextPro {
        id: readSum

        objectName: "textp阅读合计"
        visible: false
        anchors.centerIn: readSumPlate
        width: parent.width - 2 * Theme.gap - 16
        horizontalAlignment: Text.AlignHCenter
        color: Theme.ink
    }
    ActionButton {
        objectName: "btnp一键阅读"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 420
        height: 116
        text: "一键阅读"
    }
}
