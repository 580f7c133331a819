import QtQuick
import Qelmara

// One seat of a chief guest at the crowning: empty, taken, or still to be bought.
Item {
    width: 234
    height: 350

    Card { objectName: "imgbg"; anchors.fill: parent }
    ButtonPro {
        objectName: "btnpClick"
        anchors.fill: parent

        Item {
            objectName: "goadd"
            anchors.fill: parent

            Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 84; width: 120; height: 120; source: "medallion_paper" }
            Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 112; width: 64; height: 64; source: "sign_plus"; color: Theme.wood }
            Caption { anchors.horizontalCenter: parent.horizontalCenter; y: 230; text: "邀请正宾" }
        }
        Item {
            objectName: "gonormal"
            anchors.fill: parent

            RoundPortrait { objectName: "avatarRoleMask"; anchors.horizontalCenter: parent.horizontalCenter; y: 20; width: 150 }
            Item {
                objectName: "rtf属性"
                x: 16
                y: 16
                width: 56
                height: 56

                Picture { objectName: "img属性"; anchors.fill: parent }
            }
            TextPro {
                objectName: "textp姓名"
                x: 10
                y: 180
                width: parent.width - 20
                horizontalAlignment: Text.AlignHCenter
                bold: true
                wrap: false
                shrinkToFit: true
            }
            TextPro {
                objectName: "textp加成词条"
                x: 10
                y: 234
                width: parent.width - 20
                horizontalAlignment: Text.AlignHCenter
                fontSize: Theme.fontSmall
                color: Theme.good
            }
        }
        Item {
            objectName: "golock"
            anchors.fill: parent

            Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 60; width: 96; height: 96; source: "sign_lock"; color: Theme.inkSoft }
            TextPro {
                objectName: "textp解锁条件"
                x: 10
                y: 180
                width: parent.width - 20
                horizontalAlignment: Text.AlignHCenter
                fontSize: Theme.fontSmall
                color: Theme.inkSoft
            }
        }
    }
}
