import QtQuick
import Qelmara

// A video whose frames hold the colours in their first half and the alpha, as grey, in the other.
Picture {
    // VideoClip plays `clipAddress`, an asset; Url plays `url`, a shipped file or an address with "://".
    property string sourceType: "VideoClip"
    property string clipAddress
    property string url
    // LeftRight or TopBottom
    property string packMode: "LeftRight"
    property bool playOnEnable: true
    property bool loop: true
    property bool autoPlayOnPrepared: true
    property bool hideUntilFirstFrame: true
    property bool stopOnDisable: true
    property real playbackSpeed: 1
    property bool enableAudio: false
    property real volumeScale: 1

    widget: "UIVideoPlayer"
}
