import QtQuick
import Qelmara

PopupScreen {
    layerType: LayerType.Top
    raycastTarget: true
    titleLabel.objectName: "textptitle"
    closeButton.objectName: "btnpClose"

    ScrollArea {
        objectName: "rtf内容"
        width: parent.width
        height: Math.min(1100, words.height)

        TextPro {
            id: words

            property bool centered

            objectName: "textp内容"
            width: parent.width
            height: Math.max(166, implicitHeight)
            fontSize: Theme.fontBody + 2
            horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
        }
    }

    footer: Row {
        property bool crowded

        objectName: "rtf按钮布局"
        // Three buttons get narrower rather than smaller, so that their prices stay readable.
        spacing: crowded ? 12 : 60

        Seed { objectName: "goNotifyBtnBox"; NotifyBtnBox {} }
    }
}
