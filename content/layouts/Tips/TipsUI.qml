import QtQuick
import Qelmara

UILink {
    layerType: LayerType.Top
    z: 30

    // Tips rise from the middle of this.
    Item {
        anchors { centerIn: parent; verticalCenterOffset: 60 }

        Seed { objectName: "goTipsBox"; TipsBox {} }
    }
}
