import QtQuick
import Qelmara

// Every youth waiting at a scenic site this year, and the two ways to send them all off.
PopupScreen {
    title: "游学总览"
    closeButton.objectName: "btnpClose"

    TextPro { objectName: "textp游历人数"; width: parent.width; horizontalAlignment: Text.AlignHCenter; fontSize: Theme.fontHeading; bold: true }
    ScrollList {
        objectName: "sv主体"
        width: parent.width
        height: 760
        spacing: 12

        ScenicStudyOverviewBox {}
    }
    TextPro { objectName: "textp提示"; width: parent.width; height: 120; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; color: Theme.inkSoft }
    Row {
        objectName: "go按钮区"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.margin

        ActionButton {
            objectName: "btnp普通游学"
            width: 360; height: 120
            tone: "paper"
            text: "普通游学"

            RedDotComponent { objectName: "reddot普通游历" }
        }
        ActionButton {
            objectName: "btnp完美游学"
            width: 360; height: 120
            tone: "gold"
            text: "完美游学"
            caption.objectName: "textp完美价格"

            RedDotComponent { objectName: "reddot完美游历" }
        }
    }
}
