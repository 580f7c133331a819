import QtQuick
import Qelmara

// A guest riding along, and their goodwill towards the clan.
Item {
    width: 228
    height: 250

    ButtonPro {
        objectName: "btnp宾客"
        anchors.fill: parent

        RoundPortrait { objectName: "avatarRoleMask"; anchors.horizontalCenter: parent.horizontalCenter; width: 150; raycastTarget: false }
        TextPro {
            objectName: "textp名字"
            y: 156
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            fontSize: Theme.fontSmall + 2
            wrap: false
            shrinkToFit: true
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 202
            spacing: 6

            Caption { text: "好感" }
            TextPro { objectName: "textp好感"; fontSize: Theme.fontSmall; bold: true }
        }
    }
}
