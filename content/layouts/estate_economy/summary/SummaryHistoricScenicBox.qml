import QtQuick
import Qelmara

// One scenic site: name, level, restoration, and the way to it.
Card {
    width: parent ? parent.width : 1008
    height: 120

    TextPro { objectName: "textp名称"; x: 36; width: 280; height: parent.height; verticalAlignment: Text.AlignVCenter; bold: true; wrap: false; shrinkToFit: true }
    TextPro { objectName: "textp名胜等级"; x: 330; width: 240; height: parent.height; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter }
    TextPro { objectName: "textp修缮等级"; x: 590; width: 240; height: parent.height; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter }
    ActionButton {
        objectName: "btnp前往"
        anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter }
        width: 150; height: 88
        fontSize: Theme.fontBody
        text: "前往"

        RedDotComponent { objectName: "reddotDot" }
    }
}
