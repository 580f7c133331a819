import QtQuick
import Qelmara

// One channel of the palette: its name, a slider and the number, which may be typed.
Item {
    property alias label: label.text
    property alias slider: slider
    property alias input: input

    width: parent ? parent.width : 0
    height: Theme.tapSize

    TextPro { id: label; width: 110; height: parent.height }
    Slider { id: slider; x: 110; width: parent.width - 300; height: parent.height; wholeNumbers: true }
    InputField { id: input; x: parent.width - 170; width: 170; height: parent.height; horizontalAlignment: TextInput.AlignHCenter; characterLimit: 4 }
}
