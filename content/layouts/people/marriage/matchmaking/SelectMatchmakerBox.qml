import QtQuick
import Qelmara

// One matchmaker for hire.
Card {
    width: 1008
    height: 380

    Picture { objectName: "img媒婆"; x: 20; y: 20; width: 290; height: 340 }
    Heading { objectName: "textpName"; x: 330; y: 30 }
    TextPro { objectName: "textp能力"; x: 330; y: 96; width: 640; color: Theme.inkSoft }
    TextPro { objectName: "textp说媒成功率"; x: 330; y: 210; width: 400; color: Theme.good; bold: true }
    ActionButton {
        objectName: "btnp说媒"
        anchors { right: parent.right; rightMargin: 28; bottom: parent.bottom; bottomMargin: 28 }
        width: 280
        height: 128
        tone: "gold"
        text: "请她说媒"
        caption.objectName: "textp消费"
    }
}
