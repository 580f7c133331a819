import QtQuick
import Qelmara

UILink {
    layerType: LayerType.Top
    z: 20

    Item {
        objectName: "goMoneyFly"
        anchors.fill: parent

        Seed { objectName: "goFlyIconTemplate"; FlyIconBox {} }
    }
}
