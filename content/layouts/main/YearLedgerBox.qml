import QtQuick
import Qelmara

// One line of the ledger: what, and how much.
Item {
    width: parent ? parent.width : 0
    height: 72

    TextPro { objectName: "textp名字"; x: 12; width: parent.width * 0.62; height: parent.height; verticalAlignment: Text.AlignVCenter; wrap: false; shrinkToFit: true }
    TextPro {
        objectName: "textp数目"
        anchors { right: parent.right; rightMargin: 12 }
        height: parent.height
        verticalAlignment: Text.AlignVCenter
        bold: true
        wrap: false
    }
    Divider { y: parent.height - 2; width: parent.width; color: Theme.line }
}
