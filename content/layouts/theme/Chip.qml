import QtQuick
import Qelmara

// A word on a small coloured label.
Plate {
    property alias text: label.text
    property alias label: label

    implicitWidth: label.width + 28
    implicitHeight: 46
    radius: 8
    color: Theme.green

    TextPro { id: label; anchors.centerIn: parent; fontSize: Theme.fontSmall; color: Theme.paperLight }
}
