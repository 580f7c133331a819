import QtQuick
import Qelmara

// One seat of a household post: closed until the clan rises, empty, or held.
Item {
    width: 220
    height: 380

    ButtonPro {
        objectName: "btnpClick"
        width: parent.width
        height: 280

        Card { anchors.fill: parent; inset: true }
        Chip { label.objectName: "textp权柄"; x: 12; y: 12; color: Theme.wood }
        Item {
            objectName: "go锁"
            anchors.fill: parent

            Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 78; width: 88; height: 88; source: "sign_lock"; color: Theme.inkSoft }
            Caption {
                objectName: "textp解锁条件"
                y: 184
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrap: false
                shrinkToFit: true
            }
        }
        Item {
            objectName: "go可添加"
            anchors.fill: parent

            Plate {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 66
                width: 140
                height: 140
                radius: 70
                color: Theme.paperDark
                borderColor: Theme.line
                borderWidth: 4

                Picture { anchors.centerIn: parent; width: 64; height: 64; source: "sign_plus"; color: Theme.inkSoft }
            }
            Caption { y: 218; width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "虚位以待" }
        }
        Item {
            objectName: "go已添加"
            anchors.fill: parent

            RoundPortrait { objectName: "avatarRoleMask"; anchors.horizontalCenter: parent.horizontalCenter; y: 60; width: 140; raycastTarget: false }
            TextPro {
                objectName: "textp姓名"
                x: 8
                y: 206
                width: parent.width - 16
                horizontalAlignment: Text.AlignHCenter
                wrap: false
                shrinkToFit: true
            }
            Chip { label.objectName: "textp加成"; anchors.right: parent.right; anchors.rightMargin: 12; y: 12; color: Theme.green }
        }
    }
    Row {
        y: 292
        width: parent.width
        spacing: 8

        ActionButton { objectName: "btnp撤职"; width: 106; height: Theme.tapSize; tone: "red"; text: "撤职"; fontSize: Theme.fontSmall }
        ActionButton { objectName: "btnp锁职位"; width: 106; height: Theme.tapSize; tone: "paper"; text: "锁定"; fontSize: Theme.fontSmall }
        ActionButton { objectName: "btnp解锁职位"; width: 106; height: Theme.tapSize; tone: "gold"; text: "解锁"; fontSize: Theme.fontSmall }
    }
}
