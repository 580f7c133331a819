import QtQuick
import Qelmara

// Plays an effect of Effects/ over its own area.
Item {
    property string widget: "UIParticlePlayer"
    property string effectPath: "Assets/ABs/UI/effects/Sparkle.qml"
    property bool playOnEnable: false
}
