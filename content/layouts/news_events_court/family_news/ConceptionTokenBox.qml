import QtQuick
import Qelmara

// A blessing board hung on the tree.
Item {
    width: 80
    height: 136

    Item {
        id: board

        objectName: "rtf令牌"
        width: parent.width
        height: parent.height

        Picture { anchors.fill: parent; source: "news_token" }
        ButtonPro { objectName: "btnp令牌"; anchors.fill: parent }
    }
    TweenAnimPlayer {
        objectName: "dtAnim动画"

        TweenAnimConfig { animType: "Scale"; target: board; endValueV3: [0.1, 0.1, 1]; isFrom: true; duration: 0.4; easeType: "OutBack" }
        TweenAnimConfig { animType: "PunchRotation"; target: board; endValueV3: [0, 0, 14]; delay: 0.4; duration: 0.6 }
    }
}
