import QtQuick
import Qelmara

// One good a workshop turns out.
Item {
    width: 200
    height: 280

    ButtonPro {
        objectName: "btnp道具"
        width: 170; height: 170
        anchors.horizontalCenter: parent.horizontalCenter

        QualityFrame { anchors.fill: parent; icon.objectName: "img道具" }
    }
    RoundButton { objectName: "btnpAdd"; x: parent.width - 78; y: 0; width: 88; sign: "plus" }
    TextPro { objectName: "textp原材料名称"; y: 178; width: parent.width; horizontalAlignment: Text.AlignHCenter; wrap: false; shrinkToFit: true }
    Caption { objectName: "textp数量"; y: 228; width: parent.width; horizontalAlignment: Text.AlignHCenter }
}
