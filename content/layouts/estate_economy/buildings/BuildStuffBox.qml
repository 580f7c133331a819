import QtQuick
import Qelmara

// One raw material a workshop takes in.
Item {
    width: 200
    height: 280

    ButtonPro {
        objectName: "btnp道具"
        width: 170; height: 170
        anchors.horizontalCenter: parent.horizontalCenter

        QualityFrame { anchors.fill: parent; icon.objectName: "img道具" }
        Picture { objectName: "imgAdd"; anchors.centerIn: parent; width: 72; height: 72; source: "sign_plus"; color: Theme.green }
    }
    TextPro { objectName: "textp原材料名称"; y: 178; width: parent.width; horizontalAlignment: Text.AlignHCenter; wrap: false; shrinkToFit: true }
    Caption { objectName: "textp数量"; y: 228; width: parent.width; horizontalAlignment: Text.AlignHCenter }
}
