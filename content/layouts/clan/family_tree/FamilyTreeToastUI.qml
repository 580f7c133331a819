import QtQuick
import Qelmara

// The small card beside a person of the family tree, leading to that person's sheet.
UILink {
    layerType: LayerType.Pop

    ButtonPro { objectName: "btnp关闭"; anchors.fill: parent; clickSoundPath: "" }
    Card {
        objectName: "rtf查看角色"
        width: 300
        height: 100 + 2 * Theme.gap
        highlighted: true
        raycastTarget: true

        ActionButton { objectName: "btnp查看角色"; x: Theme.gap; y: Theme.gap; width: 260; height: 100; text: "查看族人" }
    }
}
