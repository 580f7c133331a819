import QtQuick
import Qelmara

// One spirit of the shrine, to choose.
Item {
    width: 312
    height: 372

    ButtonPro {
        objectName: "btnpClick"
        anchors.fill: parent

        Card { objectName: "img底框"; anchors.fill: parent }
        GrayscaleComponent {
            objectName: "gray置灰"
            anchors.fill: parent

            Picture { objectName: "img神像"; anchors.horizontalCenter: parent.horizontalCenter; y: 16; width: 240; height: 240 }
            Heading { objectName: "textp神名"; y: 262; width: parent.width; horizontalAlignment: Text.AlignHCenter; wrap: false }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 318
            spacing: 8

            Chip { objectName: "go供奉中"; color: Theme.wood; text: "供奉中" }
            Chip { objectName: "go显灵中"; color: Theme.vermilion; text: "显灵中" }
        }
        RedDotComponent { objectName: "reddot可显灵" }
    }
}
