import QtQuick
import Qelmara

// One of the six arts in a row of them: its name, then the person's value.
Row {
    property alias art: artName.text
    property alias value: artValue
    // Room for two digits by default; a row with more room gives three their own gap before the next art.
    property alias valueWidth: artValue.width

    spacing: 6

    TextPro { id: artName; color: Theme.inkSoft; fontSize: Theme.fontSmall + 2 }
    TextPro { id: artValue; bold: true; width: 64; wrap: false }
}
