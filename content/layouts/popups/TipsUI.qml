import QtQuick
import Qelmara

UILink {
    layerType: LayerType.Top
    z: 30

    // Tips rise from the middle of this, in the map's lower half: a year's reports stack there below the clan's seat,
    // where the camera centres, and come to rest clear of the task card under the header.
    Item {
        anchors { centerIn: parent; verticalCenterOffset: 700 }

        Seed { objectName: "goTipsBox"; TipsBox {} }
    }
}
