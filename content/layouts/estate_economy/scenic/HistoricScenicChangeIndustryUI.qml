import QtQuick
import Qelmara

// Which industry the site lends its yearly specialty progress to, and which site lends to each now.
PopupScreen {
    title: "切换行业"
    closeButton.objectName: "btnpClose"

    Caption { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "每座古迹只加成一类产业，每类产业也只受一座古迹加成" }
    ScrollArea {
        width: parent.width
        height: 1060

        Column {
            width: parent.width
            spacing: 12

            Seed { objectName: "goHistoricScenicChangeIndustryBox"; HistoricScenicChangeIndustryBox {} }
        }
    }

    footer: ActionButton { objectName: "btnp按钮"; width: 420; text: "确认绑定" }
}
