import QtQuick
import Qelmara

// A start point: its name and what it is known for.
Item {
    width: 246
    height: 250

    ButtonPro {
        id: tab

        objectName: "btnp选项卡"
        anchors.fill: parent

        Card { anchors.fill: parent; highlighted: tab.selected }
        TextPro { objectName: "textpName"; x: 14; y: 12; width: parent.width - 28; horizontalAlignment: Text.AlignHCenter; fontSize: Theme.fontBody; bold: true; wrap: false; shrinkToFit: true }
        Caption { objectName: "textpDesc"; x: 12; y: 56; width: parent.width - 24; height: 188; lineHeight: 1.05; horizontalAlignment: Text.AlignHCenter; shrinkToFit: true }
    }
}
