import QtQuick
import Qelmara

PaperScreen {
    closeButton.objectName: "btnpClose"
    titleLabel.objectName: "textp标题"

    ScrollArea {
        anchors.fill: parent

        Column {
            width: parent.width
            spacing: Theme.gap

            Seed { objectName: "goSaveSlotBox"; SaveSlotBox {} }
        }
    }
}
