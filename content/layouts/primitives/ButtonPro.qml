import QtQuick
import Qelmara

// A button without a look. Put pictures and texts in it, and let them follow these properties.
Selectable {
    property string text
    property color textColor: Theme.ink
    property bool selected: false
    // The click also goes to the object beneath.
    property bool enableTouchPass: false

    widget: "ButtonPro"
}
