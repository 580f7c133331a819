import QtQuick
import Qelmara

// Heads a group, with a rule to the right edge.
Item {
    property alias text: label.text
    property alias label: label

    width: parent ? parent.width : 0
    height: 64

    Picture { anchors.verticalCenter: parent.verticalCenter; width: 32; height: 32; source: "ornament_knot" }
    Heading { id: label; x: 44; height: parent.height }
    Divider { x: label.x + label.width + Theme.gap; y: parent.height / 2; width: parent.width - x }
}
