import QtQuick
import Qelmara

// A long list, or a grid when it has several columns. Its one child is the template of a row, which needs a height;
// the list sets the width.
ScrollArea {
    default property alias row: seed.content
    property int columns: 1
    property real spacing: 0
    readonly property Item rowSeed: seed

    widget: "ScrollList"
    contentHeight: 0
    contentData: Seed { id: seed }
}
