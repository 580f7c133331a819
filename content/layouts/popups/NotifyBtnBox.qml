import QtQuick
import Qelmara

ActionButton {
    objectName: "btnp按钮"
    width: parent && parent.crowded ? 284 : 340
    height: 116
    caption.objectName: "textp货币消耗"
}
