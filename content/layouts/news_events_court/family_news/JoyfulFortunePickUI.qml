import QtQuick
import Qelmara

// The first birthday: nine things are laid out, and what the child grabs foretells its gift.
PaperScreen {
    title: "抓周"
    closeButton.objectName: "btnpClose"

    CeremonyCarousel { id: carousel; stage: 340 }
    Item {
        id: grid

        anchors.horizontalCenter: parent.horizontalCenter
        y: carousel.height
        // The things are centred; the row locks stand in the margin to their left, so that nothing moves once they go.
        width: 3 * 270 + 2 * 16
        height: 110 + 3 * 240 + 2 * 14

        // Each lock keeps its place, bought or not.
        FortunePickLockBox { objectName: "goFortunePickLockBox纵1"; width: 270; height: 110 }
        FortunePickLockBox { objectName: "goFortunePickLockBox纵2"; x: 286; width: 270; height: 110 }
        FortunePickLockBox { objectName: "goFortunePickLockBox纵3"; x: 2 * 286; width: 270; height: 110 }
        FortunePickLockBox { objectName: "goFortunePickLockBox横1"; x: -width; y: 110; height: 240 }
        FortunePickLockBox { objectName: "goFortunePickLockBox横2"; x: -width; y: 110 + 254; height: 240 }
        FortunePickLockBox { objectName: "goFortunePickLockBox横3"; x: -width; y: 110 + 2 * 254; height: 240 }
        Grid {
            y: 110
            columns: 3
            columnSpacing: 16
            rowSpacing: 14

            FortunePickBox { objectName: "goFortunePickBox1" }
            FortunePickBox { objectName: "goFortunePickBox2" }
            FortunePickBox { objectName: "goFortunePickBox3" }
            FortunePickBox { objectName: "goFortunePickBox4" }
            FortunePickBox { objectName: "goFortunePickBox5" }
            FortunePickBox { objectName: "goFortunePickBox6" }
            FortunePickBox { objectName: "goFortunePickBox7" }
            FortunePickBox { objectName: "goFortunePickBox8" }
            FortunePickBox { objectName: "goFortunePickBox9" }
        }
    }
    TextPro {
        objectName: "textp抓周结果"
        y: grid.y + grid.height + 10
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
    }

    footer: [
        ActionButton { objectName: "btnp开始抓周"; width: 380; text: "开始抓周" },
        ActionButton { objectName: "btnp跳过"; tone: "paper"; width: 300; text: "跳过" }
    ]
}
