import QtQuick
import Qelmara

// Dims everything but the target of a tutorial step, with the step's line beside it.
UILink {
    layerType: LayerType.Top
    // Above the dialogs and tips that a step may point into.
    z: 50

    Item {
        objectName: "rtfmask"
        anchors.fill: parent

        GuideHollowMask { objectName: "gomask"; anchors.fill: parent; color: "#C8140E08" }
    }
    // Placed and sized onto the target every frame, from its centre.
    Item {
        objectName: "rtfGuideAnchor"
        width: 0
        height: 0

        ButtonPro { objectName: "btnp自定义回调"; anchors.fill: parent; clickSoundPath: "" }
    }
    // On a step that waits for a tap on its target, a hand taps at it: the words of such a step do not always say so.
    Picture {
        objectName: "img引导手"
        width: 120
        height: 128
        source: "UI/Theme/guide_hand"
        visible: false
    }
    Card {
        objectName: "rtf引导框"
        // Where no place beside the target is clear, the overlay tries narrower or wider boxes, held tighter.
        property int padX: 40
        property int padY: 32
        // The close button sits in the box's top right corner, so that it reads as the words' own and lies on nothing
        // that the box keeps clear of: the words stop short of it, and the box is at least as tall as it needs.
        property int closeRoom: 124
        property int closeTall: 120
        readonly property real spare: Math.max(0, closeTall - words.height - 2 * padY - (goOn.visible ? goOn.height : 0))

        width: 844
        height: words.height + 2 * padY + (goOn.visible ? goOn.height : 0) + spare
        highlighted: true

        // A step that waits only for a tap goes on from its words too, as a reader expects.
        ButtonPro { id: tapOn; objectName: "btnp引导框"; anchors.fill: parent; clickSoundPath: "" }
        TextPro {
            id: words
            objectName: "textp引导文本"
            x: parent.padX
            y: parent.padY + parent.spare / 2
            width: parent.width - x - parent.closeRoom
            wrap: true
            lineHeight: 1.25
        }
        // Said on such a step: a lit button in it only goes on, and a player who tapped one took it for done.
        Caption {
            id: goOn
            anchors { right: parent.right; rightMargin: parent.closeRoom }
            y: words.y + words.height
            visible: tapOn.visible
            wrap: false
            text: "轻触继续"
        }
    }
    // A blank that a list takes in after the lit card where its cards leave the words no room of their own.
    Seed { objectName: "go引导留白"; Item {} }
    // Here until the box shows, then in the box's corner.
    CloseButton { objectName: "btnpClose"; width: 88; x: parent.width - width - 36; y: parent.height - height - 330 }
}
