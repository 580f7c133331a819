import QtQuick
import Qelmara

// A title on a lacquered board that grows with it.
Item {
    property alias text: label.text
    property alias label: label

    width: Math.max(380, label.width + 180)
    height: 108

    Picture { anchors.fill: parent; source: "frame_plaque"; mode: Picture.Sliced; sliceX: 72 }
    TextPro { id: label; anchors.centerIn: parent; fontSize: Theme.fontTitle; bold: true; letterSpacing: 4; color: Theme.goldLight }
}
