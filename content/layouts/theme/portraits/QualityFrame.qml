import QtQuick
import Qelmara

// An item's cell. From code, give `frame` the sprite "frame_quality_<0 to 5>".
Item {
    property alias frame: frame
    property alias icon: icon
    property alias count: count

    implicitWidth: 160
    implicitHeight: 160

    Picture { id: frame; anchors.fill: parent; source: "frame_quality_0" }
    Picture { id: icon; anchors { fill: parent; margins: parent.width * 0.12 } }
    OutlinedText { id: count; anchors { right: parent.right; bottom: parent.bottom; rightMargin: 14; bottomMargin: 6 } }
}
