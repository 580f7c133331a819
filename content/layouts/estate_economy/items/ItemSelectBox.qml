import QtQuick
import Qelmara

// One held stack in the picker: its cell, its base price, and whether it is looked at or chosen.
Item {
    width: 200
    height: 250

    Plate {
        objectName: "imgselect"
        anchors { fill: cell; margins: -8 }
        radius: 12
        color: "transparent"
        borderColor: Theme.gold
        borderWidth: 6
    }
    ItemBox { id: cell; objectName: "goItemBox"; x: 20; y: 8; width: 160; height: 160 }
    Picture {
        objectName: "imgconfirm"
        x: cell.x + cell.width - 44; y: cell.y - 8
        width: 56; height: 56
        source: "medallion_green"

        Picture { anchors.centerIn: parent; width: 34; height: 34; source: "sign_check"; color: Theme.paperLight }
    }
    TextPro {
        objectName: "textp增加"
        y: 186; width: parent.width
        horizontalAlignment: Text.AlignHCenter
        fontSize: Theme.fontSmall
        wrap: false
        shrinkToFit: true
    }
}
