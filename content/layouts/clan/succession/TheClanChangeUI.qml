import QtQuick
import Qelmara

// A side branch has taken over the seat of a clan whose main line died out.
PopupScreen {
    title: "家族易主"
    closeButton.visible: false
    panel.objectName: "rtfbg"

    Row {
        width: parent.width

        TextPro { objectName: "textp门第"; width: parent.width / 2; horizontalAlignment: Text.AlignHCenter }
        TextPro { objectName: "textp易主时间"; width: parent.width / 2; horizontalAlignment: Text.AlignHCenter; color: Theme.vermilion }
    }
    Item {
        width: parent.width
        height: oldSeat.height

        LeaderSeat {
            id: oldSeat
            x: 40
            role.text: "旧族长"
            button.objectName: "btnp旧族长"
            portrait.objectName: "avatar旧族长"
            frame.borderColor: Theme.line
            name.objectName: "textp旧族长名字"
        }
        TextPro {
            anchors.centerIn: parent
            text: "→"
            fontSize: Theme.fontDisplay
            color: Theme.gold
            wrap: false
        }
        LeaderSeat {
            x: parent.width - width - 40
            role.text: "新族长"
            button.objectName: "btnp新族长"
            portrait.objectName: "avatar新族长"
            name.objectName: "textp新族长名字"
        }
    }
    Card {
        inset: true
        width: parent.width
        height: changeText.height + 64

        TextPro { id: changeText; objectName: "textp描述"; x: 36; y: 32; width: parent.width - 72; lineHeight: 1.3 }
    }

    footer: [
        ActionButton { objectName: "btnp定位"; tone: "paper"; text: "定位" },
        ActionButton { objectName: "btnp知晓"; text: "知晓" }
    ]
}
