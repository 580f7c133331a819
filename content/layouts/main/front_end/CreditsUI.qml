import QtQuick
import Qelmara

PopupScreen {
    title: "鸣谢"
    closeButton.objectName: "btnpClose"

    ClanSeal { anchors.horizontalCenter: parent.horizontalCenter; width: 150 }
    TextPro {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: "一门之兴，非一人之功。"
        color: Theme.inkSoft
    }
    Divider {}
    ScrollArea {
        width: parent.width
        height: Math.min(900, names.height)

        TextPro { id: names; objectName: "textp贡献玩家名单"; x: Theme.gap; width: parent.width - x; lineHeight: 1.9 }
    }
}
