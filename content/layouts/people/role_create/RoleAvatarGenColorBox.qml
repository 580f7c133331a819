import QtQuick
import Qelmara

// One colour swatch of the portrait editor, or an empty slot for a colour of the player's own.
Item {
    width: 96
    height: 96

    ButtonPro {
        objectName: "btnpClick"
        anchors.fill: parent

        Item {
            objectName: "go颜色"
            anchors.fill: parent

            Plate { objectName: "img颜色"; anchors { fill: parent; margins: 8 } radius: 40; color: "white"; borderColor: Theme.ink; borderWidth: 3 }
        }
        Item {
            objectName: "go颜色未定"
            anchors.fill: parent

            Plate { anchors { fill: parent; margins: 8 } radius: 40; color: Theme.paperLight; borderColor: Theme.inkSoft; borderWidth: 3 }
            Picture { anchors.centerIn: parent; width: 40; height: 40; source: "sign_plus"; color: Theme.inkSoft }
        }
        Plate { objectName: "img选中"; anchors.fill: parent; radius: 48; borderColor: Theme.vermilion; borderWidth: 6 }
    }
}
