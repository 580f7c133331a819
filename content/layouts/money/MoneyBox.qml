import QtQuick
import Qelmara

// A currency's counter.
Item {
    width: 300
    height: Theme.tapSize

    PriceTag { anchors { fill: parent; margins: 14; leftMargin: 24 } }
    Picture { objectName: "img货币"; y: 6; width: 76; height: 76 }
    TextPro {
        objectName: "textp货币数量"
        anchors { fill: parent; leftMargin: 80; rightMargin: 76 }
        horizontalAlignment: Text.AlignHCenter
        color: Theme.paperLight
        // A debt is drawn pure red, which on the dark pill reads only with a light rim.
        outlineColor: Theme.paperLight
        outlineWidth: text.charAt(0) === "-" ? 3 : 0
        wrap: false
        shrinkToFit: true
    }
    ButtonPro {
        objectName: "btnp新增货币"
        anchors.right: parent.right
        width: Theme.tapSize
        height: width

        RoundButton { anchors.centerIn: parent; width: 64; tone: "green"; sign: "plus"; raycastTarget: false }
    }
}
