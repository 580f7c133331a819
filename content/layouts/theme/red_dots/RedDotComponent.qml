import QtQuick
import Qelmara

// A red dot on its parent's upper right corner. Code makes it Follow a dot of the tree, or lights it by hand.
Item {
    property string widget: "RedDotComponent"
    property int redDotId: 0
    property bool autoBind: redDotId !== 0
    readonly property Item redDotGo: mark

    anchors.fill: parent

    RedDotMark { id: mark; visible: false }
}
