import QtQuick
import Qelmara

// The game's vermilion seal.
Plate {
    id: seal
    width: 120
    height: width
    radius: width * 0.1
    color: Theme.vermilion

    Plate {
        anchors { fill: parent; margins: seal.width * 0.06 }
        radius: seal.radius / 2
        borderColor: Theme.paperLight
        borderWidth: seal.width * 0.02
    }
    TextPro {
        anchors.centerIn: parent
        text: "传耕\n家读"
        fontSize: seal.width * 0.37
        lineHeight: 1
        bold: true
        color: Theme.paperLight
    }
}
