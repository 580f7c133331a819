import QtQuick
import Qelmara

// One placement slider of the portrait editor: its name, the slider and the value. Give the parts keys from outside.
Item {
    property alias label: label.text
    property alias slider: slider
    property alias value: value

    width: parent ? parent.width : 0
    height: Theme.tapSize

    TextPro { id: label; width: 110; height: parent.height; fontSize: Theme.fontBody }
    Slider { id: slider; x: 110; width: parent.width - 250; height: parent.height }
    TextPro { id: value; x: parent.width - 130; width: 130; height: parent.height; horizontalAlignment: Text.AlignRight; color: Theme.inkSoft }
}
