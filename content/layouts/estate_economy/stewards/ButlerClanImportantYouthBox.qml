import QtQuick
import Qelmara

// One seat of focus training: locked, empty, or a youth with the art and what a year of it costs.
Card {
    width: 237
    height: 440

    Item {
        objectName: "go存在角色"
        anchors.fill: parent

        ButtonPro {
            objectName: "btnp角色"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 14
            width: 150
            height: 150

            RoundPortrait { objectName: "avatarRoleMask"; anchors.centerIn: parent; width: 144 }
        }
        RoundButton { objectName: "btnp移除"; x: parent.width - 80; y: 6; width: 72; height: 72; tone: "red"; sign: "close" }
        Heading {
            objectName: "textp名字"
            y: 168
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            fontSize: Theme.fontBody
            wrap: false
            shrinkToFit: true
        }
        ButtonPro {
            objectName: "btnp培养方向"
            x: 14
            y: 222
            width: parent.width - 28
            height: 92

            Card { anchors.fill: parent; inset: true }
            Picture { objectName: "img培养方向"; x: 8; anchors.verticalCenter: parent.verticalCenter; width: 72; height: 72 }
            TextPro { objectName: "textp培养属性"; x: 86; anchors.verticalCenter: parent.verticalCenter; wrap: false; color: Theme.ink }
            TextPro {
                objectName: "textp培养属性值"
                anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
                wrap: false
                color: Theme.good
            }
        }
        // What it eats is bought with the household's goods at the year's end when the store lacks it.
        Caption { x: 14; y: 322; text: "年耗入家用"; fontSize: Theme.fontSmall; wrap: false }
        TextPro {
            objectName: "textp培养需要消耗"
            x: 14
            y: 356
            width: parent.width - 28
            height: 76
            fontSize: Theme.fontSmall
            lineHeight: 1.0
            shrinkToFit: true
        }
    }
    ButtonPro {
        objectName: "btnp添加角色"
        anchors.fill: parent

        Picture { anchors.centerIn: parent; anchors.verticalCenterOffset: -30; width: 120; height: 120; source: "sign_plus"; color: Theme.line }
        Caption { y: 300; width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "择人培养" }
    }
    ButtonPro {
        objectName: "btnp锁"
        anchors.fill: parent

        Card { anchors.fill: parent; inset: true }
        Picture { anchors.centerIn: parent; anchors.verticalCenterOffset: -30; width: 110; height: 110; source: "sign_lock"; color: Theme.line }
        Caption { objectName: "textp解锁条件"; y: 300; width: parent.width; horizontalAlignment: Text.AlignHCenter }
    }
}
