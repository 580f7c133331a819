import QtQuick
import Qelmara

// How united a rival clan is, and what pulls it that way.
PopupScreen {
    title: "和谐"
    closeButton.objectName: "btnp关闭"

    TextPro { objectName: "textp档位"; fontSize: Theme.fontHeading; bold: true; color: Theme.wood }
    TextPro { objectName: "textp数值影响"; width: parent.width }
    Caption { width: parent.width; text: "族中和睦每年向目标渐移。上下一心者，难为外人所乘。" }
}
