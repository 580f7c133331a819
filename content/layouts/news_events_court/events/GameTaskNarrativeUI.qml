import QtQuick
import Qelmara

// A task played out: the story told a box at a time, its turns chosen, its dice thrown, until its end.
PaperScreen {
    titleLabel.objectName: "textp标题"
    closeButton.objectName: "btnpClose"

    ScrollArea {
        objectName: "scroll事件描述"
        width: parent.width
        height: parent.height - 100
        // Taps on the story fall through to the page, which goes on; the newest box is always in view.
        raycastTarget: false

        Column {
            width: parent.width
            spacing: Theme.gap

            Seed { objectName: "goGameTaskNarrativeBox"; GameTaskNarrativeBox {} }
        }
    }
    // The whole page goes on with a tap, except where a choice waits.
    ButtonPro {
        objectName: "btnpClick"
        z: -1
        anchors.fill: parent
        clickSoundPath: ""
    }
    Caption {
        objectName: "textp界面提示"
        y: parent.height - 80
        width: parent.width; height: 80
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
