import QtQuick
import Qelmara

// Heads a group, with a rule to the right edge, or to a note that says how the group's figures read.
Item {
    property alias text: label.text
    property alias label: label
    property alias note: noteLabel.text

    width: parent ? parent.width : 0
    height: 64

    Picture { anchors.verticalCenter: parent.verticalCenter; width: 32; height: 32; source: "ornament_knot" }
    Heading { id: label; x: 44; height: parent.height }
    Caption {
        id: noteLabel

        anchors { right: parent.right; rightMargin: 12 }
        height: parent.height
        verticalAlignment: Text.AlignVCenter
        wrap: false
        visible: text !== ""
    }
    Divider { x: label.x + label.width + Theme.gap; y: parent.height / 2; width: (noteLabel.text !== "" ? noteLabel.x - Theme.gap : parent.width) - x }
}
