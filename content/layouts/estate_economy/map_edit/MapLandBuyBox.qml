import QtQuick
import Qelmara

// The price of a cell that can be bought, over that cell.
UIBindWorldPos {
    ButtonPro {
        objectName: "btnp购买"
        x: -width / 2
        y: -height / 2
        width: 150
        height: 88

        Plate {
            anchors { fill: parent; margins: 10 }
            radius: height / 2
            color: Qt.alpha(Theme.paperLight, 0.92)
            borderColor: Theme.gold
            borderWidth: 3
            scale: parent.pressed ? 0.94 : 1

            Row {
                anchors.centerIn: parent
                spacing: 4

                Picture { width: 40; height: 40; anchors.verticalCenter: parent.verticalCenter; source: "Emoji/Emoji_1" }
                TextPro { objectName: "textp价格"; anchors.verticalCenter: parent.verticalCenter; fontSize: Theme.fontSmall; bold: true; wrap: false }
            }
        }
        // Beside the price's left end, so that nothing sticks up into a toolbar over the row below, clear of the pill's
        // rim, and small enough to fit between two prices side by side at the farthest view.
        UIParticlePlayer { objectName: "vfx特效"; x: -57; y: -4; width: 96; height: 96 }
        Picture { objectName: "img宝箱"; x: -28; y: 25; width: 38; height: 38 }
        RedDotComponent { objectName: "reddotDot" }
    }
}
