import QtQuick
import Qelmara

// One member resting at home with what the year costs, or the way to send another.
Item {
    height: 310

    Item {
        objectName: "go存在角色"
        anchors.fill: parent

        ButtonPro {
            objectName: "btnp角色"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            width: 150
            height: 150

            RoundPortrait { objectName: "avatarRoleMask"; anchors.centerIn: parent; width: 144 }
        }
        TextPro {
            objectName: "textp名字"
            y: 166
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            fontSize: Theme.fontSmall
            wrap: false
            shrinkToFit: true
        }
        TextPro {
            objectName: "textp居家费用"
            y: 200
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            fontSize: Theme.fontSmall
            color: Theme.bad
            wrap: false
            shrinkToFit: true
        }
        RoundButton { objectName: "btnp移除"; anchors.horizontalCenter: parent.horizontalCenter; y: 240; width: 64; height: 64; tone: "red"; sign: "minus" }
    }
    ButtonPro {
        objectName: "btnp添加角色"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        width: 150
        height: 150

        Card { anchors.fill: parent; inset: true }
        Picture { anchors.centerIn: parent; width: 80; height: 80; source: "sign_plus"; color: Theme.line }
    }
}
