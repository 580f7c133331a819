import QtQuick
import Qelmara

// The commissions one neighbouring clan offers: accept one and go to it.
PopupScreen {
    title: "委托"
    closeButton.objectName: "btnpClose"

    Item {
        width: parent.width
        height: 1100

        ScrollArea {
            objectName: "scroll内容"
            anchors.fill: parent

            Column {
                width: parent.width
                spacing: Theme.gap

                Seed { objectName: "goAffairBox"; AffairBox { width: 848 } }
            }
        }
        EmptyState { objectName: "go无委托"; anchors.centerIn: parent; text: "该世族眼下没有委托" }
    }
}
