import QtQuick
import Qelmara

// A lighter sheet on a panel or a page. `inset` makes it a darker well instead.
Picture {
    property bool inset: false
    property bool highlighted: false

    source: highlighted ? "frame_card_selected" : inset ? "frame_inset" : "frame_card"
    mode: Picture.Sliced
    slice: 24
}
