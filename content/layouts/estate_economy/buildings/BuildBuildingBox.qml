import QtQuick
import Qelmara

// One kind of building in the palette: what it is, how long it takes and what it costs.
Card {
    width: 1008
    height: 300

    GrayscaleComponent {
        objectName: "gray营造"
        anchors.fill: parent

        Card { x: 24; y: 24; width: 252; height: 252; inset: true }
        Item {
            x: 24
            y: 24
            width: 252
            height: 252
            clip: true

            // Centred on its slot, so that a picture's own offset is its whole position.
            Item {
                objectName: "rtf建筑"
                width: parent.width
                height: parent.height

                Picture { objectName: "img建筑"; anchors.fill: parent; anchors.margins: -36 }
            }
        }
        Heading { objectName: "textp建筑名称"; x: 304; y: 28 }
        Row {
            x: 304
            y: 96
            spacing: 8

            Caption { text: "工期"; height: 44; verticalAlignment: Text.AlignVCenter }
            Chip { label.objectName: "textp建造时间"; color: Theme.blue }
            // Said before the tap: the placement would only find out on the map.
            Caption {
                objectName: "textp无空地"
                height: 44
                verticalAlignment: Text.AlignVCenter
                color: Theme.bad
                text: "无空地可建"
            }
        }
        TextPro {
            objectName: "textp效果"
            x: 304
            y: 158
            width: 440
            height: 120
            fontSize: Theme.fontSmall + 4
            color: Theme.inkSoft
            lineHeight: 1.1
            shrinkToFit: true
        }
        TextPro {
            objectName: "textp价格"
            x: 760
            y: 40
            width: 224
            horizontalAlignment: Text.AlignHCenter
            wrap: false
            shrinkToFit: true
        }
        TextPro {
            objectName: "textp解锁条件"
            x: 760
            y: 20
            width: 224
            height: 120
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSize: Theme.fontSmall + 4
            color: Theme.bad
            shrinkToFit: true
        }
        ActionButton {
            objectName: "btnp营造"
            x: 772
            y: 160
            width: 200
            text: "营造"

            RedDotComponent { objectName: "reddotDot" }
        }
    }
}
