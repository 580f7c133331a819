import QtQuick
import Qelmara

// One rank: its name on a plaque, and the family's officials of that rank, wrapping to further lines
// so that none is cut at the edge; the rank's card grows to hold them all.
Card {
    width: parent ? parent.width : 1008
    height: Math.max(330, officials.height + 28)

    Plate {
        x: 20; y: 20
        width: 132; height: parent.height - 40
        radius: 10
        color: Theme.wood
        borderColor: Theme.gold
        borderWidth: 3

        TextPro {
            objectName: "textp品级"
            anchors.centerIn: parent
            width: 60
            horizontalAlignment: Text.AlignHCenter
            fontSize: Theme.fontTitle
            color: Theme.goldLight
            bold: true
            lineHeight: 1.05
        }
    }
    Caption {
        objectName: "textp空缺"
        x: 176
        width: parent.width - x - 24; height: parent.height
        verticalAlignment: Text.AlignVCenter
        text: "族中暂无此品官员"
    }
    ScrollArea {
        objectName: "scroll官员"
        x: 170; y: 14
        width: parent.width - x - 18; height: parent.height - 28

        Flow {
            id: officials

            width: parent.width
            spacing: 12

            Seed { objectName: "goCourtMainRoleBox"; CourtMainRoleBox {} }
        }
    }
}
