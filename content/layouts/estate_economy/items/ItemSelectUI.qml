import QtQuick
import Qelmara

// Picks goods from the storehouse for another screen.
PopupScreen {
    title: "挑选物品"
    closeButton.objectName: "btnpClose"

    Card {
        width: parent.width
        height: 820
        inset: true

        ScrollList {
            objectName: "sv道具"
            anchors { fill: parent; margins: 24 }
            columns: 4
            spacing: 8

            ItemSelectBox {}
        }
    }
    Card {
        width: parent.width
        height: 300

        Column {
            x: Theme.margin; y: 28
            width: parent.width - 2 * x
            spacing: 12

            Heading { id: inspected; objectName: "textp道具名称"; width: parent.width }
            TextPro { objectName: "textp粗糙描述"; width: parent.width; color: Theme.inkSoft }
            TextPro { objectName: "textp详细描述"; width: parent.width }
        }
        Caption {
            anchors.centerIn: parent
            visible: inspected.text === ""
            text: "点选一件物品，看看它的来历"
        }
        // What the choosing costs, told before the pick as well as after it.
        TextPro {
            objectName: "textp选用消耗"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            color: Theme.inkSoft
            horizontalAlignment: Text.AlignRight
        }
    }

    // The buttons show only once a piece is picked: their row keeps its room, or the dialog would jump on the pick.
    footer: Row {
        // An empty row has no width, and a row of no width is passed over: it keeps one pixel.
        width: Math.max(implicitWidth, 1)
        height: 104
        spacing: Theme.margin

        ActionButton { objectName: "btnp添加"; text: "选用" }
        ActionButton { objectName: "btnp移除"; tone: "red"; text: "移除" }
    }
}
