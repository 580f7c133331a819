import QtQuick
import Qelmara

// A marriageable member, or the row that lists the outer house too.
Item {
    width: 1008
    height: 230

    ListRow {
        objectName: "go角色"
        anchors.fill: parent
        raycastTarget: false

        ButtonPro {
            objectName: "btnp角色框"
            x: 24
            y: 25
            width: 180
            height: 180

            RoundPortrait { objectName: "avatarRoleMask"; anchors.fill: parent; raycastTarget: false }
        }
        Row {
            x: 230
            y: 30
            spacing: 18

            Heading { objectName: "textpName"; wrap: false }
            TextPro { objectName: "textpAge"; anchors.bottom: parent.bottom; color: Theme.inkSoft }
        }
        Grid {
            x: 230
            y: 100
            columns: 3
            columnSpacing: 24
            rowSpacing: 8

            ArtValue { art: "礼"; value.objectName: "textp礼" }
            ArtValue { art: "乐"; value.objectName: "textp乐" }
            ArtValue { art: "射"; value.objectName: "textp射" }
            ArtValue { art: "御"; value.objectName: "textp御" }
            ArtValue { art: "书"; value.objectName: "textp书" }
            ArtValue { art: "数"; value.objectName: "textp数" }
        }
        ActionButton {
            objectName: "btnp说媒"
            anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
            width: 220
            text: "说媒"

            RedDotComponent { objectName: "reddot说媒" }
        }
    }
    ActionButton {
        objectName: "btnp展开外家"
        anchors.centerIn: parent
        width: 520
        tone: "paper"
        text: "另有外家族人待嫁娶，展开"
    }
}
