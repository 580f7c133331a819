import QtQuick
import Qelmara

// A name board that hangs over a clan's seat or a building on the map.
UIBindWorldPos {
    width: 256
    height: 72

    // Hung below its cell, so that a bubble above stays free.
    Picture { objectName: "img令牌"; anchors { centerIn: parent; verticalCenterOffset: 64 } }
    TextPro {
        objectName: "textp家族名"
        anchors { fill: parent; leftMargin: 44; rightMargin: 16; topMargin: 64; bottomMargin: -64 }
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        bold: true
        color: Theme.goldLight
        wrap: false
        shrinkToFit: true
    }
}
