import QtQuick
import Qelmara

// The examinees on their way: each one's chance, and the sponsorships that may raise it. Only starting leaves it.
PaperScreen {
    title: "备考"
    closeButton.visible: false

    // What the road has cost already, and what each sponsorship will: the fee left the purse at the choice.
    Caption {
        id: hint

        objectName: "textp说明"
        width: parent.width
    }
    ScrollList {
        objectName: "sv子弟"
        y: hint.height + Theme.gap
        width: parent.width
        height: parent.height - y
        spacing: 14

        KejuReadyBox {}
    }

    footer: ActionButton { objectName: "btnp开始考试"; width: 520; height: 116; text: "开始考试" }
}
