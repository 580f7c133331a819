import QtQuick
import Qelmara

// One member who could sit the examination: the two arts it weighs, and the chance they give.
Item {
    width: parent ? parent.width : 1008
    height: 180

    ButtonPro {
        objectName: "btnpClick"
        anchors.fill: parent

        Card { anchors.fill: parent; highlighted: selectedMark.visible }
        RoundPortrait { objectName: "avatarRoleMask"; x: 20; anchors.verticalCenter: parent.verticalCenter; width: 140; raycastTarget: false }
        TextPro { objectName: "textp名字"; x: 184; y: 26; width: 300; bold: true; wrap: false; shrinkToFit: true }
        Caption { objectName: "textp年龄"; x: 184; y: 94 }
        Row {
            objectName: "go文举"
            x: 500; y: 30
            spacing: 28

            Caption { text: "书"; anchors.verticalCenter: parent.verticalCenter }
            TextPro { objectName: "textp书"; width: 90; fontSize: Theme.fontHeading; bold: true }
            Caption { text: "礼"; anchors.verticalCenter: parent.verticalCenter }
            TextPro { objectName: "textp礼"; width: 90; fontSize: Theme.fontHeading; bold: true }
        }
        Row {
            objectName: "go武举"
            x: 500; y: 30
            spacing: 28

            Caption { text: "射"; anchors.verticalCenter: parent.verticalCenter }
            TextPro { objectName: "textp射"; width: 90; fontSize: Theme.fontHeading; bold: true }
            Caption { text: "御"; anchors.verticalCenter: parent.verticalCenter }
            TextPro { objectName: "textp御"; width: 90; fontSize: Theme.fontHeading; bold: true }
        }
        TextPro { objectName: "textp上榜概率"; x: 500; y: 100; width: 400; color: Theme.good; wrap: false; shrinkToFit: true }
        Picture {
            id: selectedMark

            objectName: "go选中"
            anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
            width: 72; height: 72
            source: "sign_check"
            color: Theme.good
        }
    }
}
