import QtQuick
import Qelmara

// One line of the brief.
Card {
    width: parent ? parent.width : 0
    height: text.height + 48

    Picture { x: 24; y: 30; width: 28; height: 28; source: "ornament_knot" }
    TextPro { id: text; objectName: "textp文本"; x: 70; y: 24; width: parent.width - 100 }
}
