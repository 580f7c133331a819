import QtQuick
import Qelmara

UILink {
    layerType: LayerType.Pop
    blackBg: true

    Item {
        objectName: "rtfRole"
        x: 30
        y: sheet.y - height + 40
        width: 560
        height: 560

        Portrait { objectName: "avatarRole"; anchors.fill: parent }
        TweenAnimPlayer {
            objectName: "dtAnimRole"

            TweenAnimConfig { animType: "AnchorPosX"; endValueFloat: -120; isFrom: true; isRelative: true; duration: 0.25 }
            TweenAnimConfig { animType: "CanvasGroupFade"; endValueFloat: 0; isFrom: true; duration: 0.25 }
        }
    }
    Panel {
        id: sheet
        x: 24
        y: parent.height - height - 120
        width: parent.width - 2 * x
        height: Math.max(460, lines.y + lines.height + (next.visible ? 130 : 64))

        TitlePlaque { objectName: "goSpeaker"; x: 40; y: -height / 2; label.objectName: "textp说者" }
        Column {
            id: lines
            x: 64
            y: 88
            width: parent.width - 2 * x
            spacing: Theme.gap

            TextPro {
                objectName: "textp内容"
                width: parent.width
                height: Math.max(130, implicitHeight)
                verticalAlignment: Text.AlignTop
                fontSize: Theme.fontHeading - 2
            }
            Seed {
                objectName: "goDialogBox"

                ActionButton { objectName: "btnp按钮"; width: lines.width; tone: "paper"; fontSize: Theme.fontBody }
            }
        }
    }
    // A tap anywhere goes on.
    ButtonPro {
        id: next
        objectName: "btnp下一步"
        anchors.fill: parent

        Row {
            x: sheet.x + sheet.width - width - 64
            y: sheet.y + sheet.height - height - 52

            TextPro { height: 48; text: "继续"; color: Theme.green; bold: true }
            Picture { width: 48; height: 48; source: "sign_right"; color: Theme.green }
        }
    }
}
