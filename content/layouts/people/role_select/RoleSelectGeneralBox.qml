import QtQuick
import Qelmara

// The list of people that every picker embeds, with its sort and filter controls. It fills its place.
Item {
    id: box

    component ArtSortButton: ActionButton {
        width: 128
        height: Theme.tapSize
        tone: "paper"
        fontSize: Theme.fontHeading
    }

    anchors.fill: parent

    Row {
        spacing: 14

        ArtSortButton { objectName: "btnp礼"; text: "礼" }
        ArtSortButton { objectName: "btnp乐"; text: "乐" }
        ArtSortButton { objectName: "btnp射"; text: "射" }
        ArtSortButton { objectName: "btnp御"; text: "御" }
        ArtSortButton { objectName: "btnp书"; text: "书" }
        ArtSortButton { objectName: "btnp数"; text: "数" }
    }
    Row {
        y: Theme.tapSize + 22
        spacing: 16

        Dropdown { objectName: "dropdown排序"; width: 236; options: ["年龄", "世家等级"] }
        Item {
            width: 236
            height: Theme.tapSize

            ActionButton { objectName: "btnp排序正序"; anchors.fill: parent; tone: "paper"; text: "由少及长"; fontSize: Theme.fontBody }
            ActionButton { objectName: "btnp排序倒序"; anchors.fill: parent; tone: "paper"; text: "由长及少"; fontSize: Theme.fontBody }
        }
        ActionButton { objectName: "btnp包含已工作"; width: 236; height: Theme.tapSize; tone: "paper"; text: "含任职者"; fontSize: Theme.fontBody }
        ActionButton { objectName: "btnp筛选"; width: 236; height: Theme.tapSize; tone: "blue"; text: "筛选"; fontSize: Theme.fontBody }
    }
    Caption { objectName: "textp角色数量统计"; y: 2 * Theme.tapSize + 50; fontSize: Theme.fontBody - 2 }
    // Whom the count takes in, or what the difficulty's sign means.
    Caption {
        objectName: "textp名单范围"
        x: 290
        y: 2 * Theme.tapSize + 50
        width: parent.width - x
        fontSize: Theme.fontBody - 2
        horizontalAlignment: Text.AlignRight
        wrap: false
        shrinkToFit: true
    }
    ScrollList {
        objectName: "sv角色"
        y: 2 * Theme.tapSize + 108
        width: parent.width
        height: parent.height - y
        spacing: 16

        RoleSelectBox {}
    }
    EmptyState {
        objectName: "goEmpty"
        label.objectName: "textp空态"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 2 * Theme.tapSize + 300
        text: "并无合乎条件之人"
    }
}
