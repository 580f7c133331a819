import QtQuick
import Qelmara

// What a list shows when it has nothing.
Column {
    property alias text: label.text
    property alias label: label

    width: 640
    spacing: Theme.gap

    Picture { anchors.horizontalCenter: parent.horizontalCenter; source: "empty_scene" }
    TextPro { id: label; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.inkSoft }
}
