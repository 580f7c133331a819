import QtQuick
import Qelmara
import QelmaraEngine

// Rich text. It sizes to its content, and wraps when it is given a width.
// text, color, fontSize, bold, lineHeight, letterSpacing, outlineColor, outlineWidth, wrap, richText
// horizontalAlignment, verticalAlignment: Text.AlignHCenter and so on; left and middle by default.
// shrinkToFit: gets smaller to fit its width, and its height when that is given too.
TextItem {
    property string widget: "TextPro"
    property bool raycastTarget: false

    fontFamily: Theme.fontFamily
    fontSize: Theme.fontBody
    color: Theme.ink
}
