import QtQuick
import Qelmara

// One industry node that brought goods to the market this season.
Item {
    width: parent ? parent.width : 1008
    height: 104

    Card { anchors.fill: parent; inset: true }
    TextPro { objectName: "textp庄名称"; x: 28; width: 420; height: parent.height; verticalAlignment: Text.AlignVCenter; wrap: false; shrinkToFit: true }
    TextPro { objectName: "textp货物"; x: 460; width: 360; height: parent.height; verticalAlignment: Text.AlignVCenter; wrap: false; shrinkToFit: true }
    TextPro { objectName: "textp数量"; x: parent.width - 168; width: 140; height: parent.height; verticalAlignment: Text.AlignVCenter; horizontalAlignment: Text.AlignRight; color: Theme.good; bold: true }
}
