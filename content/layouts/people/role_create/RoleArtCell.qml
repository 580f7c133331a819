import QtQuick
import Qelmara

// One of the six arts and the start's bonus to it.
Column {
    property string art
    property alias value: value

    width: 64

    TextPro { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: art; color: Theme.inkSoft; fontSize: Theme.fontSmall }
    TextPro { id: value; width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "0"; bold: true; color: Theme.good }
}
