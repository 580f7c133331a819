import QtQuick
import Qelmara

// One market: its area's name, its level, its funds left of the most it can hold, and the way to it.
Card {
    width: parent ? parent.width : 1008
    height: 120

    TextPro { objectName: "textp市场"; x: 36; width: 280; height: parent.height; verticalAlignment: Text.AlignVCenter; bold: true; wrap: false; shrinkToFit: true }
    TextPro { objectName: "textp等级"; x: 330; width: 240; height: parent.height; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter }
    TextPro { objectName: "textp资金"; x: 590; width: 240; height: parent.height; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; wrap: false; shrinkToFit: true }
    ActionButton {
        objectName: "btnp前往"
        anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter }
        width: 150; height: 88
        fontSize: Theme.fontBody
        text: "前往"

        RedDotComponent { objectName: "reddotDot" }
    }
}
