import QtQuick
import Qelmara

// One officer's seat in a battle: the vanguard, who duels first, or the general, who leads the melee.
Item {
    property alias slotName: slotLabel.text

    width: 200
    height: 300

    ButtonPro {
        objectName: "btnp头像"
        anchors.fill: parent

        Picture { anchors.fill: parent; source: "frame_portrait"; mode: Picture.Sliced; slice: 44 }
        Caption { id: slotLabel; anchors.horizontalCenter: parent.horizontalCenter; y: 12 }
        Item {
            objectName: "go存在头像"
            anchors.fill: parent

            RoundPortrait { objectName: "avatarRoleMask"; anchors.horizontalCenter: parent.horizontalCenter; y: 56; width: 150; raycastTarget: false }
        }
        Item {
            objectName: "go己方不存在头像"
            anchors.fill: parent

            Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 70; width: 120; height: 120; source: "sign_plus"; color: Theme.green }
            TextPro { anchors.horizontalCenter: parent.horizontalCenter; y: 196; text: "点此任命"; fontSize: Theme.fontSmall; color: Theme.green }
        }
        Item {
            objectName: "go敌方不存在头像"
            anchors.fill: parent

            TextPro { anchors.centerIn: parent; text: "无人"; color: Theme.inkSoft }
        }
        TextPro { objectName: "textp角色名称"; anchors.horizontalCenter: parent.horizontalCenter; y: 206; width: 186; horizontalAlignment: Text.AlignHCenter; bold: true; wrap: false; shrinkToFit: true; fontSize: Theme.fontSmall + 2 }
        TextPro { objectName: "textp属性"; anchors.horizontalCenter: parent.horizontalCenter; y: 250; fontSize: Theme.fontSmall }
    }
}
