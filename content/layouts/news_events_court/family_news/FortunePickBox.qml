import QtQuick
import Qelmara

// One of the nine things laid before the child, with the trait that grabbing it gives.
Item {
    width: 270
    height: 240

    GrayscaleComponent {
        objectName: "graybg"
        anchors.fill: parent

        Card { objectName: "rtfbg"; anchors.fill: parent }
        TextPro { objectName: "textp标题"; anchors.horizontalCenter: parent.horizontalCenter; y: 8; fontSize: Theme.fontSmall; bold: true; wrap: false }
        Picture { objectName: "img道具"; anchors.horizontalCenter: parent.horizontalCenter; y: 40; width: 120; height: 120 }
        TextPro {
            objectName: "textp特质"
            x: 8
            y: 154
            width: parent.width - 16
            horizontalAlignment: Text.AlignHCenter
            fontSize: Theme.fontSmall
            lineHeight: 1.0
        }
    }
    Plate { objectName: "img选中"; anchors.fill: parent; radius: 14; color: "transparent"; borderColor: Theme.gold; borderWidth: 8 }
    Picture { objectName: "imgLock"; x: parent.width - 58; y: 10; width: 46; height: 46; source: "sign_lock"; color: Theme.inkSoft }
    UIParticlePlayer { objectName: "vfx特效"; anchors.fill: parent }
    ButtonPro { objectName: "btnpClick"; anchors.fill: parent }
}
