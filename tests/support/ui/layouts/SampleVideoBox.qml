import QtQuick
import Qelmara

// A clip that plays once, when asked.
Plate {
    width: 600
    height: 600

    UIVideoPlayer {
        objectName: "video"
        anchors.fill: parent
        clipAddress: "Assets/ABs/Video/占卜.webm"
        loop: false
        playOnEnable: false
    }
}
