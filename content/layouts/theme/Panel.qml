import QtQuick
import Qelmara

// Paper with a double border, which stops touches.
Picture {
    source: "frame_panel"
    mode: Picture.Sliced
    slice: 64
    raycastTarget: true
}
