import QtQuick
import Qelmara

// The groom and the bride, with the double happiness between them.
Item {
    property alias male: male
    property alias female: female

    implicitWidth: 1000
    implicitHeight: 380

    Card { anchors.fill: parent; inset: true }
    Portrait { id: male; x: 70; y: 14; width: 300 }
    TextPro {
        anchors.centerIn: parent
        text: "囍"
        fontSize: 150
        bold: true
        color: Theme.vermilion
        wrap: false
    }
    Portrait { id: female; x: parent.width - width - 70; y: 14; width: 300 }
}
