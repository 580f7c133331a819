import QtQuick
import Qelmara

// One kind of war the player may wage on a rival clan, and whether it can be declared now.
Item {
    width: parent ? parent.width : 848
    height: 280

    Card { anchors.fill: parent }
    Picture { objectName: "img行为图标"; x: parent.width - 140; y: 20; width: 112; height: 112 }
    TextPro { objectName: "textp名称"; x: 28; y: 22; width: parent.width - 200; fontSize: Theme.fontTitle; bold: true; color: Theme.vermilion; wrap: false; shrinkToFit: true }
    TextPro { objectName: "textp描述"; x: 28; y: 92; width: parent.width - 184; height: 84; fontSize: Theme.fontSmall + 2 }
    TextPro { objectName: "textp合法借口"; x: 28; y: 184; width: parent.width - 330; fontSize: Theme.fontSmall + 2; bold: true }
    GrayscaleComponent {
        objectName: "gray宣战"
        x: parent.width - 276
        y: 168
        width: 252
        height: 96

        ActionButton { objectName: "btnp宣战"; anchors.fill: parent; tone: "red"; text: "宣战" }
    }
}
