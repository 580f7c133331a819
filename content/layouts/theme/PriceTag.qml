import QtQuick
import Qelmara

// An amount with its inline icon, on a dark pill.
Plate {
    property alias text: label.text
    property alias label: label

    implicitWidth: label.width + 48
    implicitHeight: 56
    radius: height / 2
    color: Qt.alpha(Theme.wood, 0.88)
    borderColor: Theme.gold
    borderWidth: 2

    TextPro { id: label; anchors.centerIn: parent; color: Theme.paperLight }
}
