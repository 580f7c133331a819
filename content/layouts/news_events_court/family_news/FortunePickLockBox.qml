import QtQuick
import Qelmara

// A lock on one row or column of the grid: bought, it keeps the child's hand to the things in its line.
Item {
    id: lock

    width: 130
    height: 130

    Item {
        objectName: "rtf锁闩"
        anchors.horizontalCenter: parent.horizontalCenter
        y: (parent.height - 112) / 2
        width: 52
        height: 52

        GrayscaleComponent {
            objectName: "gray锁闩"
            anchors.fill: parent

            Picture { objectName: "img锁闩"; anchors.fill: parent; source: "news_lock_shackle" }
        }
    }
    GrayscaleComponent {
        objectName: "gray锁头"
        anchors.horizontalCenter: parent.horizontalCenter
        y: (parent.height - 112) / 2 + 28
        width: 58
        height: 48

        Picture { objectName: "img锁头"; anchors.fill: parent; source: "news_lock_body" }
    }
    TextPro { objectName: "textp消费"; anchors.horizontalCenter: parent.horizontalCenter; y: (parent.height - 112) / 2 + 74; fontSize: Theme.fontSmall; wrap: false }
    UIParticlePlayer { objectName: "vfx特效"; anchors.fill: parent }
    TweenAnimPlayer {
        objectName: "dtAnim动画"

        TweenAnimConfig { animType: "PunchScale"; target: lock; endValueV3: [0.25, 0.25, 0]; duration: 0.4 }
    }
    ButtonPro { objectName: "btnpClick"; anchors.fill: parent }
}
