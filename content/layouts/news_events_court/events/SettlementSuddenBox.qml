import QtQuick
import Qelmara

// One matter of the new year; a tap opens it. The festival and the sudden events share the mark, so it says that the
// matter waits, not that it is urgent: a festival is no emergency.
Card {
    width: parent ? parent.width : 848
    height: 140

    Chip { objectName: "img类型"; x: 28; anchors.verticalCenter: parent.verticalCenter; color: Theme.vermilion; text: "待" }
    TextPro {
        objectName: "textp事件名称"
        x: 130
        width: parent.width - 420; height: parent.height
        verticalAlignment: Text.AlignVCenter
        fontSize: Theme.fontHeading
        wrap: false
        shrinkToFit: true
    }
    ActionButton {
        objectName: "btnp点击"
        anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
        width: 220; height: 96
        text: "处置"

        RedDotMark { objectName: "reddotDot" }
    }
}
