import QtQuick
import Qelmara

// How lavish a rival clan lives, and what pulls it that way.
PopupScreen {
    title: "奢靡"
    closeButton.objectName: "btnp关闭"

    TextPro { objectName: "textp档位"; fontSize: Theme.fontHeading; bold: true; color: Theme.wood }
    TextPro { objectName: "textp数值影响"; width: parent.width }
    Caption { width: parent.width; text: "奢靡之风每年向目标渐移。家风愈奢，营建愈费钱财。" }
    Item { objectName: "goFamilyInteractBox"; width: 1; height: 1 }
}
