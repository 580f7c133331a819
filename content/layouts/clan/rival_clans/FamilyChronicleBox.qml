import QtQuick
import Qelmara

// One line of a rival clan's chronicle: the year, then what befell the clan.
Item {
    width: parent ? parent.width : 960
    height: 112

    TextPro { objectName: "textp年份"; x: 8; anchors.verticalCenter: parent.verticalCenter; width: 170; color: Theme.vermilion; bold: true; wrap: false }
    TextPro { objectName: "textp记事"; x: 186; y: 10; verticalAlignment: Text.AlignVCenter; width: parent.width - 200; height: 92; fontSize: Theme.fontSmall + 2; shrinkToFit: true }
    Divider { x: 8; y: parent.height - 2; width: parent.width - 16 }
}
