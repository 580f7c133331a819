import QtQuick
import Qelmara

// A labelled volume with its percentage. Key the parts with `slider.objectName` and `percent.objectName`.
Item {
    property alias text: label.text
    property alias slider: slider
    property alias percent: percent

    width: parent ? parent.width : 0
    height: 96

    TextPro { id: label; width: 150; height: parent.height }
    Slider { id: slider; x: 150; width: parent.width - 150 - 130 - Theme.gap; height: parent.height; interactable: true }
    TextPro { id: percent; anchors.right: parent.right; anchors.rightMargin: Theme.gap; width: 120; height: parent.height; horizontalAlignment: Text.AlignRight }
}
