import QtQuick
import Qelmara

// One teacher's seat: who teaches, how well, and the buttons that change it.
Card {
    width: 320
    height: 440

    Chip { label.objectName: "textp权柄"; anchors { right: parent.right; rightMargin: 14; top: parent.top; topMargin: 14 } color: Theme.vermilion }
    Item {
        objectName: "go头像"
        anchors.fill: parent

        ButtonPro {
            objectName: "btnp头像"
            x: 60; y: 20
            width: 200; height: 200

            RoundPortrait { objectName: "avatarRoleMask"; anchors.centerIn: parent; width: 190 }
        }
        Chip { label.objectName: "textp教学星级"; x: 20; y: 20; color: Theme.gold }
        Heading { objectName: "textp名字"; y: 226; width: parent.width; horizontalAlignment: Text.AlignHCenter; wrap: false; shrinkToFit: true }
        Caption { objectName: "textp传授经验"; y: 282; width: parent.width; horizontalAlignment: Text.AlignHCenter; wrap: false; shrinkToFit: true }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 }
            spacing: 8

            ActionButton { objectName: "btnp升星"; width: 112; height: 96; tone: "gold"; fontSize: Theme.fontSmall; text: "升星" }
            ActionButton { objectName: "btnp撤职"; width: 96; height: 96; tone: "red"; fontSize: Theme.fontSmall; text: "撤职" }
            RoundButton { objectName: "btnp锁职位"; width: 88; sign: "lock" }
            RoundButton { objectName: "btnp解锁职位"; width: 88; tone: "gold"; sign: "lock" }
        }
    }
    Item {
        objectName: "go任命"
        anchors.fill: parent

        Picture { x: 85; y: 40; width: 150; height: 180; source: "sign_question"; color: Theme.line }
        Caption { y: 236; width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "虚位以待" }
    }
    Item {
        objectName: "go点击任命"
        anchors.fill: parent

        ActionButton {
            objectName: "btnp任命"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 }
            width: 240; height: 96
            text: "任命"

            RedDotComponent { objectName: "reddot老师红点" }
        }
    }
    Item {
        objectName: "go锁"
        anchors.fill: parent

        ButtonPro {
            objectName: "btnp锁"
            anchors.fill: parent

            Card { anchors.fill: parent; inset: true }
            Picture { anchors.centerIn: parent; anchors.verticalCenterOffset: -30; width: 110; height: 110; source: "sign_lock"; color: Theme.line }
            Caption { objectName: "textp开放等级"; y: 290; width: parent.width; horizontalAlignment: Text.AlignHCenter }
        }
    }
}
