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
        // In the middle of the round, where it is widest; the code puts a name of four on two lines.
        TextPro {
            objectName: "textp任务"
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top; verticalCenterOffset: 75 }
            width: 116
            height: 100
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSize: Theme.fontSmall + 2
            lineHeight: 0.95
            bold: true
            shrinkToFit: true
        }
        // The years left, on a seal at the rim, so that the name keeps the round to itself.
        Plate {
            objectName: "go持续回合"
            x: parent.width - 52; y: -4
            width: 56; height: 56
            radius: 28
            color: Theme.bad
            borderColor: Theme.paperLight
            borderWidth: 3

            TextPro {
                objectName: "textp持续回合"
                anchors.centerIn: parent
                fontSize: Theme.fontSmall
                bold: true
                color: Theme.paperLight
            }
        }
        PriceTag { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } label.objectName: "textp价格"; visible: false }
    }
}
