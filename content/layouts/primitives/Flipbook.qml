import QtQuick
import Qelmara

// Shows `frames`, a list of sprites, one after another.
Picture {
    property var frames: []
    property real frameRate: 12
    property bool loop: true
    property bool playOnEnable: true
    property int frame: 0
    readonly property int frameCount: frames.length

    widget: "Flipbook"
    source: frames[frame] ?? ""
}
