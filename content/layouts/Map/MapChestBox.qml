import QtQuick
import Qelmara

// An unclaimed chest on the family's own land.
Item {
    UIBindWorldPos {
        objectName: "uiBWP宝箱"

        ButtonPro {
            objectName: "btnp宝箱"
            x: -width / 2
            y: -height / 2 - 20
            width: 100
            height: 100

            Picture { objectName: "img宝箱"; anchors.fill: parent; scale: parent.pressed ? 0.92 : 1 }
        }
    }
}
