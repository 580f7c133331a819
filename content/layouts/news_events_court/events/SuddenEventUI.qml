import QtQuick
import Qelmara

// One sudden event of the year: what happened, who is caught up in it, and what the family does about it.
PopupScreen {
    panel.objectName: "rtfbg"
    titleLabel.objectName: "textptitle"
    closeButton.objectName: "btnpClose"
    // The event is left only by playing it to its end.
    closeButton.visible: false
    spacing: Theme.margin

    Card {
        objectName: "rtf内容"
        width: parent.width
        height: Math.max(240, body.implicitHeight + 64)
        inset: true

        TextPro {
            id: body

            objectName: "textp内容"
            x: 32; y: 32
            width: parent.width - 64
            fontSize: Theme.fontBody
            lineHeight: 1.25
        }
    }
    Row {
        objectName: "go交互角色"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Seed { objectName: "goSuddenEventRoleBox"; SuddenEventRoleBox {} }
    }
    Row {
        objectName: "go按钮布局1"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Seed { objectName: "goSuddenEventBtnBox1"; SuddenEventBtnBox {} }
    }
    Row {
        objectName: "go按钮布局2"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Seed { objectName: "goSuddenEventBtnBox2"; SuddenEventBtnBox {} }
    }
}
