import QtQuick
import Qelmara

// What can be done with an item, beside its cell.
UILink {
    layerType: LayerType.Pop

    ButtonPro { objectName: "btnp关闭"; anchors.fill: parent; clickSoundPath: "" }
    Card {
        objectName: "rtf查看行为"
        width: 300
        height: actions.height + 2 * Theme.gap
        highlighted: true
        raycastTarget: true

        Column {
            id: actions

            x: Theme.gap; y: Theme.gap
            spacing: Theme.gap

            GrayscaleComponent {
                objectName: "gray使用"
                width: 260
                height: 100

                ActionButton { objectName: "btnp使用"; anchors.fill: parent; text: "使用" }
            }
            GrayscaleComponent {
                objectName: "gray详情"
                width: 260
                height: 100

                ActionButton { objectName: "btnp详情"; anchors.fill: parent; tone: "paper"; text: "详情" }
            }
        }
    }
}
