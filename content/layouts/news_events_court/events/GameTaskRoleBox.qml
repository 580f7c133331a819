import QtQuick
import Qelmara

// A seat for one member sent on the task; empty, it offers the picker.
Item {
    width: 180
    height: 180

    ButtonPro {
        objectName: "btnp点击"
        anchors.fill: parent

        Item {
            objectName: "go空"
            anchors.fill: parent

            Plate { anchors.fill: parent; radius: width / 2; color: Theme.paperDark; borderColor: Theme.line; borderWidth: 4 }
            TextPro { anchors.centerIn: parent; text: "+"; fontSize: Theme.fontDisplay; color: Theme.inkSoft }
        }
        Item {
            objectName: "go角色"
            anchors.fill: parent

            RoundPortrait { objectName: "avatarRoleMask"; width: parent.width }
        }
    }
    CloseButton { objectName: "btnp移除"; x: parent.width - 52; y: -8; width: 64 }
}
