import QtQuick
import Qelmara

// One official: portrait, name, whether civil or military, and how far the task at hand has come.
Item {
    width: 236
    height: 302

    ButtonPro {
        objectName: "btnpClick"
        anchors.fill: parent

        Card { anchors.fill: parent; inset: true }
        RoundPortrait { objectName: "avatarRoleMask"; anchors.horizontalCenter: parent.horizontalCenter; y: 14; width: 150; raycastTarget: false }
        Picture { objectName: "go文官1"; x: 150; y: 112; width: 64; height: 64; source: "court_civil" }
        Picture { objectName: "go武官1"; x: 150; y: 112; width: 64; height: 64; source: "court_military" }
        TextPro {
            objectName: "textp名字"
            y: 172
            width: parent.width; height: 48
            horizontalAlignment: Text.AlignHCenter
            bold: true
            wrap: false
            shrinkToFit: true
        }
        Chip { objectName: "go文官2"; anchors.horizontalCenter: parent.horizontalCenter; y: 220; height: 36; color: Theme.blue; text: "文官" }
        Chip { objectName: "go武官2"; anchors.horizontalCenter: parent.horizontalCenter; y: 220; height: 36; color: Theme.vermilion; text: "武官" }
        ProgressBar {
            objectName: "slider经验"
            x: 14; y: 262
            width: parent.width - 28; height: 30
            label.objectName: "textp经验"
        }
        RedDotComponent { objectName: "reddotDot" }
    }
}
