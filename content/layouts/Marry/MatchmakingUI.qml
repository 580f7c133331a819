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
        height: 230

        Column {
            x: 30
            y: 24
            spacing: 10

            TextPro { objectName: "textp家族威望" }
            TextPro { objectName: "textp说媒人数" }
            TextPro { objectName: "textp说媒次数" }
        }
        ActionButton {
            objectName: "btnp重置说媒"
            anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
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

        Item {
            width: 1008
            height: 230

            ListRow {
                objectName: "go角色"
                anchors.fill: parent
                raycastTarget: false

                ButtonPro {
                    objectName: "btnp角色框"
                    x: 24
                    y: 25
                    width: 180
                    height: 180

                    RoundPortrait { objectName: "avatarRoleMask"; anchors.fill: parent; raycastTarget: false }
                }
                Row {
                    x: 230
                    y: 30
                    spacing: 18

                    Heading { objectName: "textpName"; wrap: false }
                    TextPro { objectName: "textpAge"; anchors.bottom: parent.bottom; color: Theme.inkSoft }
                }
                Grid {
                    x: 230
                    y: 100
                    columns: 3
                    columnSpacing: 24
                    rowSpacing: 8

                    ArtValue { art: "礼"; value.objectName: "textp礼" }
                    ArtValue { art: "乐"; value.objectName: "textp乐" }
                    ArtValue { art: "射"; value.objectName: "textp射" }
                    ArtValue { art: "御"; value.objectName: "textp御" }
                    ArtValue { art: "书"; value.objectName: "textp书" }
                    ArtValue { art: "数"; value.objectName: "textp数" }
                }
                ActionButton {
                    objectName: "btnp说媒"
                    anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
                    width: 220
                    text: "说媒"

                    RedDotComponent { objectName: "reddot说媒" }
                }
            }
            ActionButton {
                objectName: "btnp展开外家"
                anchors.centerIn: parent
                width: 520
                tone: "paper"
                text: "另有外家族人待嫁娶，展开"
            }
        }
    }
    EmptyState {
        objectName: "go空"
        anchors.horizontalCenter: parent.horizontalCenter
        y: sorts.y + Theme.tapSize + 260
        text: "族中暂无待婚嫁之人"
    }
}
