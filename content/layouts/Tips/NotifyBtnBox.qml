import QtQuick
import Qelmara

ActionButton {
    objectName: "btnp按钮"
    width: 340
    height: 116
    caption.objectName: "textp货币消耗"
}
