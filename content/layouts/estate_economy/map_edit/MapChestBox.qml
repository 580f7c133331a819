import QtQuick
import Qelmara

// An unclaimed chest on the family's own land.
Item {
    UIBindWorldPos {
        objectName: "uiBWP宝箱"

        ButtonPro {
            objectName: "btnp宝箱"
            // Left of the cell's middle, low enough to clear a toolbar over the row below.
            x: -width / 2 - 46
            y: -height / 2 - 12
            width: 92
            height: 92

            Picture { objectName: "img宝箱"; anchors.fill: parent; scale: parent.pressed ? 0.92 : 1 }
        }
    }
}
