import QtQuick
import Qelmara

// A person's face in a ringed disc, for lists and trees. Give it a width.
Portrait {
    id: portrait

    property color backdrop: Theme.paperDark
    property color ring: Theme.gold

    round: true
    width: 160
    height: width

    Plate { z: -1; anchors.fill: parent; radius: width / 2; color: portrait.backdrop }
    Plate {
        anchors { fill: parent; margins: -2 }
        radius: width / 2
        color: "transparent"
        borderColor: portrait.ring
        borderWidth: 4
    }
}
