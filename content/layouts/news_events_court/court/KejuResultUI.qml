import QtQuick
import Qelmara

// The list posted after the examination: who passed and who did not.
PopupScreen {
    title: "放榜"
    closeButton.visible: false

    Caption { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "上榜者授九品文官，入朝为官" }
    ScrollArea {
        objectName: "scroll子弟"
        width: parent.width
        height: 620

        Column {
            width: parent.width
            spacing: 12

            Seed { objectName: "goKejuResultBox"; KejuResultBox {} }
        }
    }

    footer: ActionButton { objectName: "btnp确定"; text: "确定" }
}
