import QtQuick
import Qelmara

// Shown in place of the game when it cannot start. It needs no table.
PopupScreen {
    title: "无法启动"
    closeButton.visible: false
    footer: ActionButton { objectName: "btnpQuit"; text: "退出"; tone: "red" }

    TextPro { width: parent.width; text: "游戏文件缺失或损坏，请重新安装。" }
    Caption { objectName: "textpReason"; width: parent.width; richText: false }
}
