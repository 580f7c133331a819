import QtQuick
import Qelmara

// The world at a glance: the clans, the markets and the scenic sites, each a sortable list with a way there.
PaperScreen {
    title: "总览"
    closeButton.objectName: "btnpClose"

    Row {
        spacing: 12

        TabButton {
            objectName: "btnp家族"
            width: 300
            text: "家族"

            RedDotComponent { objectName: "reddot家族"; redDotId: 12030 }
        }
        TabButton {
            objectName: "btnp市场"
            width: 300
            text: "市场"

            RedDotComponent { objectName: "reddot市场"; redDotId: 12040 }
        }
        TabButton {
            objectName: "btnp名胜"
            width: 300
            text: "名胜"

            RedDotComponent { objectName: "reddot名胜"; redDotId: 12050 }
        }
    }
    Item {
        y: Theme.tapSize + Theme.gap
        width: parent.width
        height: parent.height - y

        SummaryFamilyUI {}
        SummaryMarketUI {}
        SummaryHistoricScenicUI {}
    }
}
