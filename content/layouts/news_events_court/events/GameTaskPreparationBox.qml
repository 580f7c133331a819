import QtQuick
import Qelmara

// One thing the chosen way can bring.
Item {
    width: 140
    height: 140

    ItemBox { objectName: "goItemBox"; anchors.fill: parent }
}
