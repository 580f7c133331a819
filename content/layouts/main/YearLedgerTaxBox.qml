import QtQuick
import Qelmara

// A tax or fixed cost of the year, with its explanation.
Item {
    width: parent ? parent.width : 0
    height: Theme.tapSize

    TextPro { id: name; objectName: "textp名字"; x: 12; height: parent.height; verticalAlignment: Text.AlignVCenter; wrap: false }
    RoundButton { objectName: "btnp税收讲解"; x: name.x + name.width + 8; anchors.verticalCenter: parent.verticalCenter; width: 80; sign: "question" }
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
