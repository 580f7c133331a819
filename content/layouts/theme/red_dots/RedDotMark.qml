import QtQuick
import Qelmara

// Sits on its parent's upper right corner.
Picture {
    x: parent ? parent.width - width * 0.8 : 0
    y: -height * 0.2
    width: 40
    height: 40
    source: "red_dot"
}
