import QtQuick
import Qelmara

// One grave: a stone tablet for a grand funeral, a wooden one for a burial in the clan shrine.
Item {
    id: grave

    width: 144
    height: 250

    Item {
        objectName: "go石碑"
        anchors.fill: parent

        Picture { anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; width: 130; height: 240; source: "news_tomb_stone" }
        TextPro {
            objectName: "textp石碑"
            anchors.horizontalCenter: parent.horizontalCenter
            // Inside the tablet's frame, from below the arch to above the plinth.
            y: 36
            width: 48
            height: 190
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSize: 30
            lineHeight: 0.95
            color: Theme.ink
            shrinkToFit: true
        }
    }
    Item {
        objectName: "go木碑"
        anchors.fill: parent

        Picture { anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; width: 97; height: 240; source: "news_tomb_wood" }
        TextPro {
            objectName: "textp木碑"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 46
            width: 46
            height: 180
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSize: 30
            lineHeight: 0.95
            color: Theme.paperLight
            shrinkToFit: true
        }
    }
    TweenAnimPlayer {
        objectName: "dtAnim动画"

        TweenAnimConfig { animType: "Scale"; target: grave; endValueV3: [0.2, 0.2, 1]; isFrom: true; duration: 0.45; easeType: "OutBack" }
        TweenAnimConfig { animType: "CanvasGroupFade"; target: grave; endValueFloat: 0; isFrom: true; duration: 0.3 }
    }
    ButtonPro { objectName: "btnpClick"; anchors.fill: parent }
}
