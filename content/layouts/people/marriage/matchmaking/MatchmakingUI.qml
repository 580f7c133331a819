import QtQuick
import Qelmara

// Whom of the clan to marry off, and this year's matchmakings.
PaperScreen {
    id: screen

    component ArtSortButton: ActionButton {
        width: 128
        height: Theme.tapSize
        tone: "paper"
        fontSize: Theme.fontHeading
    }

    title: "说媒"
    closeButton.objectName: "btnpClose"

    Card {
        id: header

        width: parent.width
        height: 286

        Column {
            x: 30
            y: 24
            spacing: 10

            TextPro { objectName: "textp家族威望" }
            TextPro { objectName: "textp说媒人数" }
            TextPro { objectName: "textp说媒次数" }
            // Only the matchmaker's roads spend the year's matchmakings; a proposal to a landed clan does not.
            Caption { text: "托媒新缘、为侧室托媒各计一次；访求名门、登门求亲不计"; fontSize: Theme.fontSmall }
        }
        ActionButton {
            objectName: "btnp重置说媒"
            anchors { right: parent.right; rightMargin: 24; top: parent.top; topMargin: 58 }
            width: 250
            tone: "gold"
            text: "重置机缘"
        }
    }
    Row {
        id: arts

        y: header.height + Theme.gap
        spacing: 14

        ArtSortButton { objectName: "btnp礼"; text: "礼" }
        ArtSortButton { objectName: "btnp乐"; text: "乐" }
        ArtSortButton { objectName: "btnp射"; text: "射" }
        ArtSortButton { objectName: "btnp御"; text: "御" }
        ArtSortButton { objectName: "btnp书"; text: "书" }
        ArtSortButton { objectName: "btnp数"; text: "数" }
    }
    Row {
        id: sorts

        y: arts.y + Theme.tapSize + 20
        spacing: 16

        Dropdown { objectName: "dropdown排序"; width: 236; options: ["年龄"] }
        Item {
            width: 236
            height: Theme.tapSize

            ActionButton { objectName: "btnp排序正序"; anchors.fill: parent; tone: "paper"; text: "由少及长"; fontSize: Theme.fontBody }
            ActionButton { objectName: "btnp排序倒序"; anchors.fill: parent; tone: "paper"; text: "由长及少"; fontSize: Theme.fontBody }
        }
        ActionButton { objectName: "btnp筛选"; width: 236; height: Theme.tapSize; tone: "blue"; text: "筛选"; fontSize: Theme.fontBody }
    }
    Caption { objectName: "textp待说媒人数"; y: sorts.y + Theme.tapSize + 24; fontSize: Theme.fontBody - 2 }
    ScrollList {
        objectName: "sv角色"
        y: sorts.y + Theme.tapSize + 80
        width: parent.width
        height: parent.height - y
        spacing: 16

        MatchmakingBox {}
    }
    EmptyState {
        objectName: "go空"
        anchors.horizontalCenter: parent.horizontalCenter
        y: sorts.y + Theme.tapSize + 260
        text: "族中暂无待婚嫁之人"
    }
}
