import QtQuick
import Qelmara

// The examinees on their way: each one's chance, and the sponsorships that may raise it. Only starting leaves it.
PaperScreen {
    title: "备考"
    closeButton.visible: false

    Caption {
        id: hint

        width: parent.width
        text: "资助可提升上榜概率，每人可依次资助数次。考毕即见分晓。"
        wrap: false
        shrinkToFit: true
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
