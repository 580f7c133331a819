import QtQuick
import Qelmara

// One of the three harmony tokens on the bargaining table.
Item {
    width: 300
    height: 300

    Picture { objectName: "go完好"; anchors.horizontalCenter: parent.horizontalCenter; y: 6; width: 144; height: 180; source: "Merchant/token_whole" }
    Picture { objectName: "go损坏"; anchors.horizontalCenter: parent.horizontalCenter; y: 6; width: 144; height: 180; source: "Merchant/token_broken" }
    UIParticlePlayer { objectName: "vfx损坏"; anchors.horizontalCenter: parent.horizontalCenter; y: 6; width: 144; height: 180; effectPath: "Assets/ABs/UI/effects/PetalBurst.qml" }
    ActionButton {
        objectName: "btnp修复"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 196
        width: 240; height: 96
        tone: "gold"
        text: "修复"
        caption.objectName: "textp修复价格"
    }
}
