import QtQuick
import Qelmara

// What one item is.
PopupScreen {
    title: "物品"
    panelWidth: 860
    closeButton.objectName: "btnpClose"

    Row {
        width: parent.width
        spacing: Theme.margin

        ItemBox { objectName: "go道具"; width: 180; height: 180 }
        Column {
            width: parent.width - 180 - Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12

            Heading { objectName: "textp道具名称"; width: parent.width }
            TextPro { objectName: "textp道具价格"; width: parent.width; color: Theme.inkSoft }
        }
    }
    Divider { width: parent.width }
    TextPro { objectName: "textp道具描述"; width: parent.width; lineHeight: 1.25 }
}
