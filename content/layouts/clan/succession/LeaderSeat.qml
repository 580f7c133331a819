import QtQuick
import Qelmara

// A clan leader's portrait that opens his sheet, with his name beneath.
Column {
    property alias button: button
    property alias portrait: portrait
    property alias frame: frame
    property alias name: name
    property alias role: role

    width: 300
    spacing: 10

    Caption { id: role; width: parent.width; horizontalAlignment: Text.AlignHCenter }
    ButtonPro {
        id: button

        anchors.horizontalCenter: parent.horizontalCenter
        width: 240
        height: 240

        RoundPortrait { id: portrait; anchors.centerIn: parent; width: 220 }
        Plate {
            id: frame

            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            borderColor: Theme.gold
            borderWidth: 8
        }
    }
    TextPro {
        id: name
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        fontSize: Theme.fontHeading
        bold: true
    }
}
