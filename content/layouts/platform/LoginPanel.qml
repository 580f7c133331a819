import QtQuick
import Qelmara

// Stands over every screen while no account has passed the platform's checks, and the game waits behind it as it was.
UILink {
    layerType: LayerType.Cloud
    raycastTarget: true

    Picture { anchors.fill: parent; source: "backdrop_river_valley"; mode: Picture.Stretch; raycastTarget: true }
    Panel {
        id: panel

        anchors.centerIn: parent
        width: 900
        height: body.y + body.height + 64

        Column {
            id: body

            x: 64
            y: 96
            width: parent.width - 2 * x
            spacing: Theme.gap + 8

            ClanSeal { anchors.horizontalCenter: parent.horizontalCenter; width: 132 }
            TextPro {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "登录账号并通过实名认证后，方可执掌家业。"
            }
            Caption {
                objectName: "textp登录状态"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
            }
            ActionButton {
                objectName: "btnp登录"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 520
                height: 112
                text: "TapTap 登录"
            }
        }
        TitlePlaque { anchors.horizontalCenter: parent.horizontalCenter; y: -height / 2; text: "登录" }
    }
}
