import QtQuick
import Qelmara

// One researcher's seat: who studies, what a year of it brings, or what opens the seat.
Item {
    width: 320
    height: 340

    ButtonPro {
        objectName: "btnpClick"
        anchors.fill: parent

        Card { anchors.fill: parent }
    }
    Chip { label.objectName: "textp权柄"; anchors { right: parent.right; rightMargin: 14; top: parent.top; topMargin: 14 } color: Theme.vermilion }
    RoundPortrait { objectName: "avatarRoleMask"; x: 100; y: 14; width: 120 }
    Item {
        objectName: "go加号"
        anchors.fill: parent

        Picture { x: 110; y: 60; width: 100; height: 100; source: "sign_plus"; color: Theme.green }
    }
    Item {
        objectName: "go可任命"
        anchors.fill: parent

        Caption { y: 190; width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "点此安排研究" }
    }
    Item {
        objectName: "go锁"
        anchors.fill: parent

        Card { anchors.fill: parent; inset: true }
        Picture { x: 120; y: 50; width: 80; height: 80; source: "sign_lock"; color: Theme.line }
    }
    Item {
        objectName: "go解锁条件"
        anchors.fill: parent

        TextPro {
            objectName: "textp解锁条件"
            x: 16; y: 160
            width: parent.width - 32; height: 150
            horizontalAlignment: Text.AlignHCenter
            fontSize: Theme.fontSmall
            color: Theme.inkSoft
            lineHeight: 1.1
            shrinkToFit: true
        }
    }
    Item {
        objectName: "go姓名"
        anchors.fill: parent

        TextPro { objectName: "textp姓名"; x: 16; y: 140; width: parent.width - 32; horizontalAlignment: Text.AlignHCenter; bold: true; wrap: false; shrinkToFit: true }
        Caption { objectName: "textp加成"; y: 188; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.good }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
        spacing: 8

        ActionButton { objectName: "btnp撤职"; width: 110; height: 88; tone: "red"; fontSize: Theme.fontSmall; text: "撤职" }
        RoundButton { objectName: "btnp锁职位"; width: 88; sign: "lock" }
        RoundButton { objectName: "btnp解锁职位"; width: 88; tone: "gold"; sign: "lock" }
    }
    RedDotComponent { objectName: "reddotDot" }
}
