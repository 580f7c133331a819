import QtQuick
import Qelmara

PopupScreen {
    title: "获得奖励"
    closeButton.objectName: "btnpClose"

    ScrollArea {
        anchors.horizontalCenter: parent.horizontalCenter
        width: cells.width
        height: Math.min(900, cells.height)

        Grid {
            id: cells
            columns: 4
            spacing: 12

            Seed {
                objectName: "goItemBox"

                ButtonPro {
                    width: 200
                    height: 230

                    QualityFrame {
                        x: 20; y: 12
                        frame.objectName: "imgFrame"
                        icon.objectName: "imgIcon"
                        count.objectName: "textpCount"
                    }
                    TextPro {
                        objectName: "textpName"
                        y: 178; width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrap: false
                        shrinkToFit: true
                    }
                }
            }
        }
    }
    TextPro { objectName: "textp额外奖励"; width: parent.width; horizontalAlignment: Text.AlignHCenter }

    footer: ActionButton { objectName: "btnp收下"; text: "收下" }
}
