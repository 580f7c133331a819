import QtQuick
import Qelmara

// Plays its TweenAnimConfig children, together or one after another.
Item {
    property string widget: "TweenAnimPlayer"
    // Parallel or Sequential
    property string playMode: "Parallel"

    visible: false
}
