import QtQuick
import Qelmara

// One thing the family may do, with what it brings.
Item {
    width: 400
    // What an option brings may take four lines; the box grows rather than squeeze them over the button and frame.
    height: Math.max(196, gains.y + gains.implicitHeight)

    ActionButton {
        objectName: "btnp按钮"
        width: parent.width; height: 104
        label.objectName: "textp按钮文本"

        Item {
            objectName: "go存在广告"
            anchors.fill: parent

            Chip { x: 8; y: -14; color: Theme.gold; text: "看广告" }
            TextPro {
                objectName: "textp按钮文本开启广告"
                anchors.centerIn: parent
                width: parent.width - 44
                horizontalAlignment: Text.AlignHCenter
                color: Theme.paperLight
                fontSize: Theme.fontHeading - 2
                bold: true
                wrap: false
                shrinkToFit: true
            }
        }
    }
    TextPro { objectName: "textp货币消耗"; visible: false }
    TextPro {
        id: gains

        objectName: "textp获得"
        y: 112
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        fontSize: Theme.fontSmall - 2
        color: Theme.inkSoft
        lineHeight: 1.05
    }
}
