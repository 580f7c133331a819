import QtQuick
import Qelmara

// The developer's console: a free command, and the presets.
PopupScreen {
    title: "GM 指令"
    closeButton.objectName: "btnpClose"
    z: 10

    Row {
        spacing: Theme.gap

        InputField { objectName: "input搜索"; width: 628; placeholder: "指令=参数 参数"; fontSize: Theme.fontSmall }
        ActionButton { objectName: "btnp确定"; width: 200; height: Theme.tapSize; text: "确定" }
    }
    ScrollArea {
        width: parent.width
        height: 1200

        Column {
            width: parent.width
            spacing: 12

            Seed { objectName: "goGmOrderBox"; GmOrderBox {} }
        }
    }
}
