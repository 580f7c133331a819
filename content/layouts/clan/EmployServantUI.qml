import QtQuick
import Qelmara

// Hiring servants for the clan at a fixed price each.
PopupScreen {
    title: "招募家丁"
    closeButton.objectName: "btnpClose"

    Caption { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "家丁每人二百铜钱，入府听候差遣。" }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        TextPro { text: "招募"; anchors.verticalCenter: parent.verticalCenter; color: Theme.inkSoft }
        TextPro { objectName: "textp招募数量"; anchors.verticalCenter: parent.verticalCenter; fontSize: Theme.fontTitle; bold: true }
        TextPro { text: "人"; anchors.verticalCenter: parent.verticalCenter; color: Theme.inkSoft }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 20

        RoundButton { objectName: "btnp减少"; width: Theme.tapSize; sign: "minus" }
        Slider { objectName: "slider招募"; anchors.verticalCenter: parent.verticalCenter; width: 460; wholeNumbers: true; minValue: 0; maxValue: 99 }
        RoundButton { objectName: "btnp增加"; width: Theme.tapSize; sign: "plus" }
        ActionButton { objectName: "btnp最大"; anchors.verticalCenter: parent.verticalCenter; width: 120; height: Theme.tapSize; tone: "paper"; text: "最大"; fontSize: Theme.fontBody }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12

        TextPro { text: "花费"; color: Theme.inkSoft }
        TextPro { objectName: "textp招募花费"; bold: true }
    }

    footer: ActionButton { objectName: "btnp招募"; text: "招募" }
}
