import QtQuick
import Qelmara

// One generation character of the set being edited. Tapping it asks for another.
Item {
    width: 160
    height: 160

    ButtonPro {
        objectName: "btnpClick"
        anchors.fill: parent

        Card { anchors.fill: parent }
        TextPro { objectName: "textp字"; anchors.fill: parent; horizontalAlignment: Text.AlignHCenter; fontSize: Theme.fontDisplay; color: Theme.wood; bold: true }
    }
}
