import QtQuick
import Qelmara

// The list posted after the examination: who passed and who did not.
PopupScreen {
    title: "放榜"
    closeButton.visible: false

    Caption { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "上榜者授九品文官，入朝为官" }
    // As tall as the list up to seven rows, so that a fifth name is not cut off at the foot as if there were none.
    ScrollArea {
        objectName: "scroll子弟"
        width: parent.width
        height: Math.max(180, Math.min(1300, rows.height))

        Column {
            id: rows
            width: parent.width
            spacing: 12

            Seed { objectName: "goKejuResultBox"; KejuResultBox {} }
        }
    }

    footer: ActionButton { objectName: "btnp确定"; text: "确定" }
}
