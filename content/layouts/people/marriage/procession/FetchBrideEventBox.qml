import QtQuick
import Qelmara

// One option of a road event, with what it costs and brings.
Item {
    width: 500
    height: 300

    ActionButton {
        objectName: "btnp按钮"
        width: parent.width
        height: 150
        label.objectName: "textp按钮文本"
        fontSize: Theme.fontHeading + 4
    }
    TextPro {
        objectName: "textp货币消耗"
        y: 162
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        // The row is shown at four fifths.
        fontSize: Theme.fontHeading + 2
        color: Theme.inkSoft
    }
}
