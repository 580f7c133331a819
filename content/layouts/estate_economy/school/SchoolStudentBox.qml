import QtQuick
import Qelmara

// One student's seat: who studies, and how near the next point of the art.
Card {
    width: 320
    height: 216

    Item {
        objectName: "go头像"
        anchors.fill: parent

        ButtonPro {
            objectName: "btnp头像"
            x: 14; y: 14
            width: 120; height: 120

            RoundPortrait { objectName: "avatarRoleMask"; anchors.centerIn: parent; width: 116 }
        }
        TextPro { objectName: "textp名字"; x: 144; y: 18; width: 164; bold: true; wrap: false; shrinkToFit: true }
        ActionButton { objectName: "btnp退学"; x: 160; y: 66; width: 140; height: 88; tone: "red"; fontSize: Theme.fontSmall; text: "退学" }
        Caption { objectName: "textp经验"; x: 14; y: 140; width: parent.width - 28; wrap: false; shrinkToFit: true }
        ProgressBar { objectName: "slider经验"; x: 14; y: 184; width: parent.width - 28; height: 18 }
    }
    Item {
        objectName: "go添加学生"
        anchors.fill: parent

        ButtonPro {
            objectName: "btnp添加学生"
            anchors.fill: parent

            Picture { anchors.centerIn: parent; anchors.verticalCenterOffset: -20; width: 90; height: 90; source: "sign_plus"; color: Theme.green }
            Caption { y: 150; width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "安排入学" }
        }
    }
    Item {
        objectName: "go锁"
        anchors.fill: parent

        ButtonPro {
            objectName: "btnp锁"
            anchors.fill: parent

            Card { anchors.fill: parent; inset: true }
            Picture { anchors.centerIn: parent; width: 80; height: 80; source: "sign_lock"; color: Theme.line }
        }
    }
}
