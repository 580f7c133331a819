import QtQuick
import Qelmara

// What the new year asks of the family before it may play on.
PopupScreen {
    title: "突发事件"
    panel.objectName: "rtfbg"
    closeButton.objectName: "btnpClose"
    // Until every matter is settled the list cannot be left; a dead cross over the header's buttons only confuses.
    closeButton.visible: closeButton.interactable

    Caption { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "以下诸事须一一处置" }
    ScrollArea {
        objectName: "scroll突发事件"
        width: parent.width
        height: Math.min(900, contentHeight)

        Column {
            width: parent.width
            spacing: Theme.gap

            Seed { objectName: "goSettlementSuddenBox"; SettlementSuddenBox {} }
        }
    }
}
