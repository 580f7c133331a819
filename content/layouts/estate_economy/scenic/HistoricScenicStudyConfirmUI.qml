import QtQuick
import Qelmara

// The youths back from this year's study tours, and what each brought home.
PopupScreen {
    title: "游学归来"
    closeButton.objectName: "btnpClose"

    ScrollArea {
        width: parent.width
        height: 1040

        Column {
            width: parent.width
            spacing: Theme.gap

            Seed { objectName: "goHistoricScenicStudyConfirmBox"; HistoricScenicStudyConfirmBox {} }
        }
    }

    footer: ActionButton { objectName: "btnp按钮"; text: "知道了" }
}
