import QtQuick
import Qelmara

// One order: who asks, what for, what it pays and how long is left.
Card {
    width: 960
    height: 400

    Heading { objectName: "textp任务名称"; x: 32; y: 26; width: 560; wrap: false; shrinkToFit: true }
    ButtonPro {
        objectName: "btnp任务方"
        x: 600; y: 14
        width: 330; height: Theme.tapSize

        Chip {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            color: Theme.blue
            label.objectName: "textp任务方名称"
        }
    }
    TextPro {
        objectName: "textp任务描述"
        x: 32; y: 100
        width: parent.width - 64; height: 96
        fontSize: Theme.fontSmall + 2
        color: Theme.inkSoft
        lineHeight: 1.1
        shrinkToFit: true
    }
    TextPro {
        objectName: "textp任务需求"
        // Room for a second line, which the cap's words take when a clan's prestige can rise no further.
        x: 32; y: 202
        width: parent.width - 64; height: 90
        verticalAlignment: Text.AlignTop
        wrap: false
        shrinkToFit: true
    }
    Caption { objectName: "textp剩余完成时间"; x: 32; y: 292; height: 88; verticalAlignment: Text.AlignVCenter }
    Caption {
        objectName: "go朝廷惩罚提示"
        x: 300; y: 292
        width: 340; height: 88
        verticalAlignment: Text.AlignVCenter
        color: Theme.bad
        // Broken at its comma: left to wrap, the last character stood alone against the button.
        text: "逾期未交，\n族人将受重罚"
        lineHeight: 1
        shrinkToFit: true
    }
    ActionButton {
        objectName: "btnp完成"
        x: parent.width - width - 28; y: 280
        width: 260; height: 96
        text: "交付"

        RedDotComponent { objectName: "reddot订单可完成"; anchors { right: parent.right; top: parent.top } }
    }
}
