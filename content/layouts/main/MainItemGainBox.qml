import QtQuick
import Qelmara

// A bubble over the map for something that waits: goods to gather, a task, a site to explore.
UIBindWorldPos {
    width: 150
    height: 176

    // Lifted, so that its pointer rests on the cell.
    ButtonPro {
        objectName: "btnp领取"
        y: -100
        width: parent.width
        height: parent.height

        Picture { objectName: "img领取"; anchors.fill: parent; scale: parent.pressed ? 0.92 : 1 }
        Picture { objectName: "img道具"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 26 } width: 92; height: 92 }
        TextPro {
            objectName: "textp任务"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 38 }
            width: 116
            horizontalAlignment: Text.AlignHCenter
            fontSize: Theme.fontSmall + 4
            bold: true
            shrinkToFit: true
        }
        TextPro {
            objectName: "textp持续回合"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 92 }
            fontSize: Theme.fontSmall
            color: Theme.bad
        }
        PriceTag { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } label.objectName: "textp价格"; visible: false }
    }
}
