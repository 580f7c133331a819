import QtQuick
import Qelmara

// An unclaimed chest on the family's own land.
Item {
    UIBindWorldPos {
        objectName: "uiBWP宝箱"

        ButtonPro {
            objectName: "btnp宝箱"
            // On the cell's top corner, set there by code, where a building's picture leaves the ground bare and the
            // name board below the cell's middle stays in words; a little more within the cell than out of it, clear
            // of a price on the row above. Up and left of the middle it lay on a mill's roof and a paddy's rows, and
            // in the lower left on the board's first characters.
            x: -width / 2
            y: -height / 2 + 8
            // A finger's width to tap, round a smaller chest, so that a tap a little off opens no building below.
            width: Theme.tapSize
            height: Theme.tapSize

            Picture {
                objectName: "img宝箱"
                anchors.centerIn: parent
                width: 72
                height: 72
                scale: parent.pressed ? 0.92 : 1
            }
        }
    }
}
