import QtQuick
import Qelmara

// One affair: an opportunity to go to, or a neighbour's commission to accept.
Card {
    width: 960
    height: 340

    Item {
        objectName: "go委托"
        anchors.fill: parent

        Chip { x: 32; y: 30; color: Theme.blue; text: "委托" }
    }
    Item {
        objectName: "go机缘"
        anchors.fill: parent

        Chip { x: 32; y: 30; color: Theme.gold; text: "机缘" }
    }
    Heading { objectName: "textp任务名称"; x: 130; y: 26; width: 460; wrap: false; shrinkToFit: true }
    TextPro { objectName: "textp任务状态"; x: 600; y: 30; width: 120; wrap: false }
    ButtonPro {
        objectName: "btnp世家"
        x: 720; y: 14
        width: 210; height: Theme.tapSize

        Chip {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            color: Theme.blue
            label.objectName: "textp世家名称"
        }
    }
    TextPro {
        objectName: "textp任务描述"
        x: 32; y: 100
        width: parent.width - 64; height: 120
        fontSize: Theme.fontSmall + 2
        color: Theme.inkSoft
        lineHeight: 1.1
        shrinkToFit: true
    }
    Caption { objectName: "textp剩余完成时间"; x: 32; y: 226; height: 88; verticalAlignment: Text.AlignVCenter }
    ActionButton { objectName: "btnp接取"; x: parent.width - width - 28; y: 220; width: 240; height: 96; text: "接取"; tone: "gold" }
    ActionButton { objectName: "btnp前往"; x: parent.width - width - 28; y: 220; width: 240; height: 96; text: "前往" }
}
