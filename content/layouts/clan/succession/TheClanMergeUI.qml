import QtQuick
import Qelmara

// A clan's line has ended and another clan has taken in its land, buildings and people.
PopupScreen {
    title: "宗祧并入"
    closeButton.visible: false
    panel.objectName: "rtfbg"

    Item {
        width: parent.width
        height: lastLeader.height

        LeaderSeat {
            id: lastLeader
            x: 40
            role.text: "末代族长"
            button.objectName: "btnp头像框"
            portrait.objectName: "avatarRoleMask"
            frame.objectName: "gray头像框"
            name.objectName: "textp末代族长"
        }
        TextPro {
            anchors.centerIn: parent
            text: "→"
            fontSize: Theme.fontDisplay
            color: Theme.gold
            wrap: false
        }
        // The receiving clan: its gatehouse, lettered with its surname.
        Column {
            x: parent.width - width - 40
            width: 300
            spacing: 10

            Caption { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "并入" }
            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 240
                height: 240
                source: "badge_clan_gate"

                // Its surname on the plaque above the gate.
                TextPro {
                    objectName: "textp兼并家族姓氏"
                    x: parent.width * 86 / 224
                    y: parent.height * 79 / 224
                    width: parent.width * 52 / 224
                    height: parent.height * 20 / 224
                    horizontalAlignment: Text.AlignHCenter
                    fontSize: Theme.fontSmall
                    bold: true
                    color: Theme.goldLight
                    wrap: false
                    shrinkToFit: true
                }
            }
            TextPro {
                objectName: "textp兼并家族名称"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                fontSize: Theme.fontHeading
                bold: true
            }
        }
    }
    TextPro { objectName: "textp断绝原因"; width: parent.width; lineHeight: 1.3; color: Theme.vermilion }
    Card {
        inset: true
        width: parent.width
        height: reasonText.height + 64

        TextPro { id: reasonText; objectName: "textp兼并原因"; x: 36; y: 32; width: parent.width - 72; lineHeight: 1.3 }
    }
    Row {
        width: parent.width

        TextPro { objectName: "textp被兼并土地数量"; width: parent.width / 3; horizontalAlignment: Text.AlignHCenter }
        TextPro { objectName: "textp被兼并建筑数量"; width: parent.width / 3; horizontalAlignment: Text.AlignHCenter }
        TextPro { objectName: "textp被兼并族人数量"; width: parent.width / 3; horizontalAlignment: Text.AlignHCenter }
    }

    footer: [
        ActionButton { objectName: "btnp定位"; tone: "paper"; text: "定位" },
        ActionButton { objectName: "btnp知晓"; text: "知晓" }
    ]
}
