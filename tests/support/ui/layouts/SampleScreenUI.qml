import QtQuick
import Qelmara

UILink {
    layerType: LayerType.Pop
    blackBg: true

    ButtonPro { objectName: "btnpAction"; anchors.centerIn: parent; width: 200; height: 100 }
}
