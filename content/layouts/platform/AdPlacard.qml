import QtQuick
import Qelmara

// The local advertisement, over the whole screen as a video would be: a shop's placard that pays once it has been read for a few seconds.
UILink {
    layerType: LayerType.Top
    raycastTarget: true

    Picture { anchors.fill: parent; source: "backdrop_page"; mode: Picture.Stretch; raycastTarget: true }
    Panel {
        anchors.centerIn: parent
        width: 900
        height: body.y + body.height + 64

        Column {
            id: body

            x: 64
            y: 96
            width: parent.width - 2 * x
            spacing: Theme.gap + 8

            Heading { anchors.horizontalCenter: parent.horizontalCenter; text: "城南·墨香书坊" }
            TextPro {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "新到宋版经史子集，另售湖笔徽墨、宣纸端砚。\n子弟赴考，凭族谱可减一成。"
            }
            Divider { width: parent.width; color: Theme.gold }
            Caption {
                objectName: "textp广告倒计时"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
            }
            ActionButton {
                objectName: "btnp关闭广告"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 480
                height: 112
                tone: "paper"
            }
        }
        TitlePlaque { anchors.horizontalCenter: parent.horizontalCenter; y: -height / 2; text: "广告" }
    }
}
