import QtQuick
import Qelmara

// A gain that floats up and fades when its player is played.
Item {
    OutlinedText { id: words; objectName: "textp飘字"; anchors.centerIn: parent; fontSize: Theme.fontTitle }
    TweenAnimPlayer {
        objectName: "anim飘字"

        TweenAnimConfig { animType: "AnchorPosY"; target: words; endValueFloat: 120; duration: 0.8 }
        TweenAnimConfig { animType: "CanvasGroupFade"; target: words; endValueFloat: 0; delay: 0.4; duration: 0.4 }
    }
}
