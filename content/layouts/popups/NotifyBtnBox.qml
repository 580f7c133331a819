import QtQuick
import Qelmara

ActionButton {
    objectName: "btnp按钮"
    // Three in a row share the panel's width: wide enough for a price in two currencies.
    width: parent && parent.crowded ? 290 : 340
    height: 116
    caption.objectName: "textp货币消耗"
}
