import QtQuick
import Qelmara

// An unclaimed chest on the family's own land.
Item {
    UIBindWorldPos {
        objectName: "uiBWP宝箱"

        ButtonPro {
            objectName: "btnp宝箱"
            // In the cell's upper left, where it leaves the building standing there in sight and the name board
            // below the cell's middle in words: in the lower left it lay on the board's first characters.
            x: -width / 2 - 50
            y: -height / 2 - 50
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
