import QtQuick
import Qelmara

// An industry node that an outlying building serves.
Item {
    width: 240
    height: 300

    Card { anchors.fill: parent; inset: true }
    Picture { objectName: "img建筑"; anchors.horizontalCenter: parent.horizontalCenter; y: 16; width: 200; height: 200 }
    TextPro { objectName: "textp产业节点名称"; x: 12; y: 228; width: parent.width - 24; horizontalAlignment: Text.AlignHCenter; wrap: false; shrinkToFit: true }
}
