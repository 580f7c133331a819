import QtQuick
import Qelmara

// What the new year asks of the family before it may play on.
PopupScreen {
    title: "突发事件"
    panel.objectName: "rtfbg"
    closeButton.objectName: "btnpClose"
    // Until every matter is settled the list cannot be left; a dead cross over the header's buttons only confuses.
    closeButton.visible: closeButton.interactable
    // Its top stays put as the matters are settled one by one, so that the next one's button comes to stand where the
    // last one's was: centred, the panel shrank from both ends and a second tap in the same place missed.
    panel.anchors.verticalCenterOffset: panel.height / 2 - 400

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
