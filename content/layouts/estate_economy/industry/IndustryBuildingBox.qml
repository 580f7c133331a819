import QtQuick
import Qelmara

// One seat of an industry line: a building that stands, one still locked, or one that can be built.
Item {
    width: 320
    height: 400

    Card { anchors.fill: parent; inset: true }
    Item {
        objectName: "go已修建"
        anchors.fill: parent

        ButtonPro {
            objectName: "btnp建筑点击"
            anchors.fill: parent

            Picture { objectName: "img建筑"; anchors.horizontalCenter: parent.horizontalCenter; y: 16; width: 220; height: 220 }
            Heading { objectName: "textp名称等级"; x: 16; y: 250; width: parent.width - 32; horizontalAlignment: Text.AlignHCenter; wrap: false; shrinkToFit: true }
            TextPro { objectName: "textp数量"; x: 16; y: 310; width: parent.width - 32; horizontalAlignment: Text.AlignHCenter }

            RedDotComponent { objectName: "reddot已修建" }
        }
    }
    Item {
        objectName: "go锁"
        anchors.fill: parent

        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 50; width: 150; height: 150; source: "sign_lock"; color: Theme.line }
        TextPro { objectName: "textp待修建建筑名称2"; x: 16; y: 230; width: parent.width - 32; horizontalAlignment: Text.AlignHCenter; wrap: false; shrinkToFit: true }
        Caption { objectName: "textp解锁等级"; x: 16; y: 290; width: parent.width - 32; horizontalAlignment: Text.AlignHCenter }
    }
    Item {
        objectName: "go待修建"
        anchors.fill: parent

        TextPro { objectName: "textp待修建建筑名称"; x: 16; y: 40; width: parent.width - 32; horizontalAlignment: Text.AlignHCenter; wrap: false; shrinkToFit: true }
        GrayscaleComponent {
            objectName: "gray待修建"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 150; width: 240; height: 120

            ActionButton {
                objectName: "btnp待修建"
                anchors.fill: parent
                text: "修建"
                caption.objectName: "textp建造价格"

                RedDotComponent { objectName: "reddot待修建" }
            }
        }
    }
}
