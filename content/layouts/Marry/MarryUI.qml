import QtQuick
import Qelmara

// The wedding: pick how grand it is. The plainest costs nothing, so there is always a way on.
PaperScreen {
    title: "婚礼"
    atlas: "Marry/Tier"
    closeButton.visible: false

    Column {
        width: parent.width
        spacing: Theme.gap

        CoupleBanner {
            width: parent.width
            male.objectName: "avatarmale"
            female.objectName: "avatarfemale"
        }
        Caption { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "择一等婚礼，即刻成礼" }
        Column {
            width: parent.width
            spacing: 16

            Seed {
                objectName: "goMarryBox"

                Card {
                    width: 1008
                    height: 250

                    Picture { objectName: "img婚礼"; x: 20; y: 29; width: 256; height: 192 }
                    Column {
                        x: 300
                        y: 30
                        width: 380
                        spacing: 10

                        TextPro { objectName: "textp婚礼名称"; width: parent.width; bold: true }
                        TextPro { objectName: "textp收入"; width: parent.width; color: Theme.good; fontSize: Theme.fontSmall + 2 }
                    }
                    ActionButton {
                        objectName: "btnp举办"
                        anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
                        width: 280
                        height: 128
                        tone: "gold"
                        text: "举办"
                        caption.objectName: "textp举办费用"
                    }
                }
            }
        }
    }
}
