import QtQuick
import Qelmara

UILink {
    layerType: LayerType.Top

    ButtonPro { objectName: "btnp关闭"; anchors.fill: parent; clickSoundPath: "" }
    Card {
        objectName: "rtfbg"
        width: words.width + 2 * words.x
        height: words.height + 2 * words.y
        highlighted: true

        TextPro { id: words; objectName: "text内容"; x: 32; y: 24 }
    }
}
