import QtQuick
import Qelmara

// A clan's main line has died out and nothing of it is left on the map.
PopupScreen {
    title: "宗祧断绝"
    closeButton.visible: false
    panel.objectName: "rtfbg"

    Row {
        width: parent.width
        spacing: Theme.margin

        LeaderSeat {
            role.visible: false
            button.objectName: "btnp头像框"
            portrait.objectName: "avatarRoleMask"
            frame.objectName: "gray头像框"
            name.visible: false
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 300 - Theme.margin
            spacing: 14

            TextPro { objectName: "textp末代族长"; width: parent.width; fontSize: Theme.fontHeading; bold: true }
            TextPro { objectName: "textp门第"; width: parent.width }
            TextPro { objectName: "textp灭亡时间"; width: parent.width; color: Theme.vermilion }
        }
    }
    Card {
        inset: true
        width: parent.width
        height: fellText.height + 64

        TextPro { id: fellText; objectName: "textp描述"; x: 36; y: 32; width: parent.width - 72; lineHeight: 1.3 }
    }
    Row {
        width: parent.width

        TextPro { objectName: "textp土地"; width: parent.width / 3; horizontalAlignment: Text.AlignHCenter }
        TextPro { objectName: "textp产业"; width: parent.width / 3; horizontalAlignment: Text.AlignHCenter }
        TextPro { objectName: "textp家族总人口"; width: parent.width / 3; horizontalAlignment: Text.AlignHCenter }
    }

    footer: [
        ActionButton { objectName: "btnp定位"; tone: "paper"; text: "定位" },
        ActionButton { objectName: "btnp知晓"; text: "知晓" }
    ]
}
