import QtQuick
import Qelmara

// Ink on a dark page, typed out one character at a time.
UILink {
    layerType: LayerType.Bottom
    raycastTarget: true

    Plate { anchors.fill: parent; color: "#15100B" }
    ButtonPro { objectName: "btnpClick"; anchors.fill: parent }
    TextPro {
        objectName: "textp内容"
        x: 80
        y: 320
        width: parent.width - 2 * x
        color: Theme.paper
        lineHeight: 1.5
        letterSpacing: 1
    }
    Item {
        objectName: "goNext"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 150 }
        width: 420
        height: 120

        Picture { id: arrow; anchors.horizontalCenter: parent.horizontalCenter; width: 64; height: 64; source: "sign_right"; rotation: 90; color: Theme.goldLight }
        TextPro { anchors.horizontalCenter: parent.horizontalCenter; y: 72; text: "轻触继续"; color: Theme.goldLight; fontSize: Theme.fontSmall; letterSpacing: 6 }
        SequentialAnimation on opacity {
            loops: Animation.Infinite

            NumberAnimation { from: 1; to: 0.35; duration: 900; easing.type: Easing.InOutSine }
            NumberAnimation { from: 0.35; to: 1; duration: 900; easing.type: Easing.InOutSine }
        }
    }
}
