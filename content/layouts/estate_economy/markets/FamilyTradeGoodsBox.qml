import QtQuick
import Qelmara

// One of the goods brought to the merchant, with what he will give for it.
Item {
    width: 316
    height: 270

    Card { anchors.fill: parent; inset: true }
    ItemBox { objectName: "goItemBox"; anchors.horizontalCenter: parent.horizontalCenter; y: 16; width: 170; height: 170 }
    UIParticlePlayer { objectName: "vfx缺货"; anchors.horizontalCenter: parent.horizontalCenter; y: 16; width: 170; height: 170; effectPath: "Assets/ABs/UI/effects/Sparkle.qml" }
    Plate {
        objectName: "go缺货"
        x: parent.width - 96; y: 10
        width: 84; height: 48
        radius: 24
        color: Theme.vermilion

        TextPro { anchors.fill: parent; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; text: "紧缺"; color: Theme.paperLight; fontSize: Theme.fontSmall; bold: true }
    }
    TextPro { objectName: "textp好感"; x: 8; y: 196; width: parent.width - 16; horizontalAlignment: Text.AlignHCenter; wrap: false; shrinkToFit: true }
    TextPro { objectName: "textp解锁条件"; x: 8; y: 232; width: parent.width - 16; horizontalAlignment: Text.AlignHCenter; fontSize: Theme.fontSmall; color: Theme.inkSoft }
}
