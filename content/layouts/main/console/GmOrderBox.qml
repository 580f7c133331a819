import QtQuick
import Qelmara

// One preset of the console.
Item {
    width: 848
    height: 104

    Card { anchors.fill: parent }
    TextPro { objectName: "textp指令"; x: 24; width: 420; height: parent.height; wrap: false; shrinkToFit: true }
    ActionButton { objectName: "btnp复制"; x: parent.width - 2 * width - 36; y: 8; width: 180; height: Theme.tapSize; text: "复制"; tone: "paper"; fontSize: Theme.fontBody }
    ActionButton { objectName: "btnp执行"; x: parent.width - width - 16; y: 8; width: 180; height: Theme.tapSize; text: "执行"; fontSize: Theme.fontBody }
}
