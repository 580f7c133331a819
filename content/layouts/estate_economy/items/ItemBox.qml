import QtQuick
import Qelmara

// The cell of one item: its frame, icon and count; or an empty, locked or plus cell.
Item {
    implicitWidth: 160
    implicitHeight: 160

    GrayscaleComponent {
        objectName: "grayBG"
        anchors.fill: parent

        ButtonPro {
            objectName: "btnpBG"
            anchors.fill: parent

            Item { objectName: "rtfBG"; anchors.fill: parent }
            QualityFrame {
                anchors.fill: parent
                frame.objectName: "imgBG"
                icon.objectName: "img道具"
                count.objectName: "textp数量"
            }
            Picture {
                objectName: "goAdd"
                anchors.centerIn: parent
                width: parent.width * 0.42
                height: width
                source: "sign_plus"
                color: Theme.green
            }
            Picture {
                objectName: "golock"
                anchors.centerIn: parent
                width: parent.width * 0.38
                height: width
                source: "sign_lock"
                color: Theme.inkSoft
            }
            Picture {
                objectName: "go已领取"
                anchors { right: parent.right; top: parent.top; margins: parent.width * 0.06 }
                width: parent.width * 0.32
                height: width
                source: "sign_check"
                color: Theme.good
            }
        }
    }
}
