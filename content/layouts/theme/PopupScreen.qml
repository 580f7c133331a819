import QtQuick
import Qelmara

// A titled panel over a dimmed screen. Its children stack from the top, and it is as tall as they are.
// Give the parts their keys from outside: `closeButton.objectName: "btnpClose"`.
UILink {
    id: screen

    default property alias content: body.data
    property alias title: plaque.text
    property alias titleLabel: plaque.label
    property alias closeButton: closeButton
    property alias footer: footerRow.data
    property alias panel: panel
    property alias spacing: body.spacing
    property real panelWidth: 960

    layerType: LayerType.Pop
    blackBg: true
    animPlayer: opening

    // Tips rest clear of the panel where there is room: one over its frame hides the frame's edge and its buttons.
    Panel {
        id: panel
        property bool keepClear: true

        anchors.centerIn: parent
        width: screen.panelWidth
        height: footerRow.y + footerRow.height + 56

        Column { id: body; x: 56; y: 92; width: parent.width - 2 * x; spacing: Theme.gap }
        Row {
            id: footerRow

            anchors.horizontalCenter: parent.horizontalCenter
            y: body.y + body.height + (height > 0 ? Theme.margin : 0)
            spacing: Theme.margin
        }
        TitlePlaque { id: plaque; anchors.horizontalCenter: parent.horizontalCenter; y: -height / 2 }
        CloseButton { id: closeButton; x: parent.width - 72; y: -28 }
    }
    TweenAnimPlayer {
        id: opening

        TweenAnimConfig { animType: "Scale"; target: panel; endValueV3: [0.9, 0.9, 1]; isFrom: true; duration: 0.2; easeType: "OutBack" }
        TweenAnimConfig { animType: "CanvasGroupFade"; target: panel; endValueFloat: 0.3; isFrom: true; duration: 0.12 }
    }
}
