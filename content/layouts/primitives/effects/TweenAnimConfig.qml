import QtQuick
import Qelmara

// One entry of a TweenAnimPlayer. Positions have y up. ui/framework/anim/tween_anim_config.cpp lists the kinds.
Item {
    property string animType: "None"
    // The item that holds the player, unless given.
    property Item target
    property real delay: 0
    property real duration: 0.5
    // Plays from the end value back to the present one.
    property bool isFrom: false
    property bool isRelative: false
    // For one axis and for fades.
    property real endValueFloat: 1
    // For whole moves, scales and rotations, and the strength of punches and shakes.
    property var endValueV3: [0, 0, 0]
    // For AnchorPos and SizeDelta.
    property var endValueV2: [0, 0]
    property color endValueColor: "white"
    // A member of engine::Ease, or "Custom" for easeCurve: [time, value] keys with flat tangents.
    property string easeType: "OutQuad"
    property var easeCurve: [[0, 0], [1, 1]]
    // -1 never ends.
    property int loops: 1
    // Restart, Yoyo or Incremental
    property string loopType: "Restart"
    property int vibrato: 10
    property real elasticity: 0.5
    property real randomness: 90
    property bool fadeOut: true
    // Fast (the shorter way round), FastBeyond360, WorldAxisAdd or LocalAxisAdd
    property string rotateMode: "Fast"
    property bool ignoreTimeScale: false
    // Only the parallel mode looks at it.
    property bool autoPlay: true
    property bool autoKill: true
    property bool snapping: false
}
