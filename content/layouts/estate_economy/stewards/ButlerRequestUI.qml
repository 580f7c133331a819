import QtQuick
import Qelmara

// This year's petitions: reports to read first, then requests to approve, then what is done.
UITab {
    uiName: "ButlerRequestUI"
    anchors.fill: parent

    ScrollList {
        objectName: "sv请示"
        width: parent.width
        height: parent.height - Theme.footerHeight
        spacing: 16

        ButlerRequestBox {}
    }
    EmptyState {
        objectName: "go无禀帖"
        anchors.centerIn: parent
        text: "今年尚无禀帖呈上"
    }
    ActionButton {
        objectName: "btnp一键阅读"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 420
        height: 116
        text: "一键阅读"
    }
}
