import QtQuick
import Qelmara

// One colour that the clan's border on the map may take.
Item {
    width: 104
    height: 104

    ButtonPro {
        objectName: "btnpClick"
        anchors.fill: parent

        Item {
            objectName: "go颜色"
            anchors.fill: parent

            // Turned by a hair: the software painter then draws a round plate as one path, where it pieced an unturned
            // one from corners and sides and left a pale seam between them at some places on a scaled screen.
            Plate { objectName: "img颜色"; anchors { fill: parent; margins: 12 } radius: 12; color: "white"; borderColor: Theme.ink; borderWidth: 3; rotation: 0.01 }
        }
        Item {
            objectName: "img选中"
            anchors.fill: parent

            Plate { anchors.fill: parent; radius: 18; borderColor: Theme.gold; borderWidth: 6 }
            Picture { anchors.centerIn: parent; width: 48; height: 48; source: "sign_check"; color: Theme.paperLight }
        }
    }
}
