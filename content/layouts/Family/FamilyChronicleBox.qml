import QtQuick
import Qelmara

// One line of a rival clan's chronicle: the year, then what befell the clan.
Item {
    width: parent ? parent.width : 960
    height: Math.max(76, entry.implicitHeight + 20)

    TextPro { objectName: "textp年份"; x: 8; y: 10; width: 170; color: Theme.vermilion; bold: true; wrap: false }
    TextPro { id: entry; objectName: "textp记事"; x: 186; y: 10; width: parent.width - 200 }
    Divider { x: 8; y: parent.height - 2; width: parent.width - 16 }
}
