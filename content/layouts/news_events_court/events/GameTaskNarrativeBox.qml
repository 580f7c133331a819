import QtQuick
import Qelmara

// One step of the story: its text, a dice check, the choices it offers, and what it brought.
Card {
    width: parent ? parent.width : 900
    height: body.height + 56

    Column {
        id: body

        x: 32; y: 28
        width: parent.width - 64
        spacing: 16

        TextPro { objectName: "textp事件描述"; width: parent.width; fontSize: Theme.fontBody; lineHeight: 1.3 }
        Row {
            spacing: 12

            Plate {
                objectName: "go骰子"
                width: 64; height: 64
                radius: 12
                color: Theme.vermilion

                TextPro { anchors.centerIn: parent; text: "骰"; color: Theme.paperLight; fontSize: Theme.fontHeading; bold: true }
            }
            TextPro { objectName: "textpRoll点描述"; width: body.width - 80; fontSize: Theme.fontBody; color: Theme.inkSoft; anchors.verticalCenter: parent.verticalCenter }
        }
        Column {
            objectName: "go选项"
            width: parent.width
            spacing: 12

            Seed { objectName: "goGameTaskNarrativeBtnBox"; GameTaskNarrativeBtnBox {} }
        }
        Item {
            objectName: "go奖励"
            width: parent.width
            height: reward.implicitHeight

            TextPro { id: reward; objectName: "textp奖励"; width: parent.width; fontSize: Theme.fontSmall + 2; lineHeight: 1.2 }
        }
    }
}
