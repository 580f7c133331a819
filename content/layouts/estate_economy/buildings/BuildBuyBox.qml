import QtQuick
import Qelmara

// One kind of building on offer: its picture, how long it takes and what it costs.
Item {
    width: 320
    height: 420

    ButtonPro {
        objectName: "btnp选中"
        anchors.fill: parent

        Card { anchors.fill: parent; inset: true }
        Picture { objectName: "img图像"; anchors.horizontalCenter: parent.horizontalCenter; y: 16; width: 220; height: 220 }
        Column {
            x: 16; y: 246
            width: parent.width - 32
            spacing: 8

            Heading { objectName: "textp建筑名称"; width: parent.width; horizontalAlignment: Text.AlignHCenter; wrap: false; shrinkToFit: true }
            Caption { objectName: "textp建造时间"; width: parent.width; horizontalAlignment: Text.AlignHCenter }
            TextPro { objectName: "textp建造花费"; width: parent.width; horizontalAlignment: Text.AlignHCenter }
        }
    }
}
