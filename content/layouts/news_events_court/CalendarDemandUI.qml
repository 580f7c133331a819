import QtQuick
import Qelmara

// The year's festival and the goods it asks of the household; acknowledging it is the only way out.
PopupScreen {
    panel.objectName: "rtfbg"
    titleLabel.objectName: "textptitle"
    closeButton.visible: false
    footer: ActionButton { objectName: "btnp确定"; text: "知道了" }

    Card {
        width: parent.width
        height: Math.max(200, desc.implicitHeight + 64)
        inset: true

        TextPro {
            id: desc

            objectName: "textp描述"
            x: 32; y: 32
            width: parent.width - 64
            fontSize: Theme.fontBody
            lineHeight: 1.25
        }
    }
    TextPro {
        objectName: "textp需要"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        fontSize: Theme.fontHeading
    }
    // What a lack of them leads to, said where they are asked.
    TextPro {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        color: Theme.inkSoft
        text: "节礼并入今年家用，只取当年出产；不足之数，年终须在账本中采买补足。"
    }
}
