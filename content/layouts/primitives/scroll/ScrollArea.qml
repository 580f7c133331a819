import QtQuick
import Qelmara

// Scrolls what is put in it, which is usually one Column with `width: parent.width`.
Item {
    id: area

    default property alias contentData: content.data
    property string widget: "ScrollArea"
    property bool raycastTarget: true
    property bool interactive: true
    property bool horizontal: false
    property bool vertical: true
    property real contentWidth: horizontal ? content.childrenRect.x + content.childrenRect.width : width
    property real contentHeight: vertical ? content.childrenRect.y + content.childrenRect.height : height
    property bool showScrollBar: true
    // The engine sets these two.
    property real contentX: 0
    property real contentY: 0
    readonly property Item contentItem: content

    clip: true

    Item {
        id: content

        x: -area.contentX
        y: -area.contentY
        width: area.contentWidth
        height: area.contentHeight
        transformOrigin: Item.TopLeft
    }
    Rectangle {
        readonly property real hidden: content.height - area.height

        visible: area.showScrollBar && area.vertical && !area.horizontal && hidden > 1
        x: area.width - width
        y: hidden > 0 ? (area.height - height) * area.contentY / hidden : 0
        width: 6
        height: hidden > 0 ? Math.max(60, area.height * area.height / content.height) : 0
        radius: 3
        color: Theme.inkSoft
        opacity: 0.35
    }
}
