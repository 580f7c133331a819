import QtQuick
import Qelmara

// A text field.
Selectable {
    id: field

    property string placeholder
    // 0 for none.
    property int characterLimit: 0
    property real fontSize: Theme.fontBody
    property alias horizontalAlignment: input.horizontalAlignment
    // Long text wraps in place of scrolling sideways.
    property bool wrap: false
    property bool plainLook: true
    readonly property bool editing: input.activeFocus
    readonly property Item editor: input

    function placeCursor(point) {
        input.cursorPosition = input.positionAt(point.x, point.y)
    }

    widget: "InputField"
    clickSoundPath: ""
    implicitWidth: 480
    implicitHeight: Theme.tapSize

    Plate {
        visible: field.plainLook
        anchors.fill: parent
        radius: 10
        color: field.interactable ? Theme.paperLight : Theme.paperDark
        borderColor: field.editing ? Theme.green : Theme.inkSoft
        borderWidth: field.editing ? 4 : 2
    }
    TextPro {
        visible: input.text === "" && input.preeditText === ""
        anchors.fill: input
        horizontalAlignment: input.horizontalAlignment
        verticalAlignment: input.verticalAlignment
        text: field.placeholder
        fontSize: field.fontSize
        shrinkToFit: true
        color: Theme.inkSoft
        opacity: 0.7
    }
    TextInput {
        id: input

        anchors { fill: parent; margins: field.wrap ? 20 : 4; leftMargin: 20; rightMargin: 20 }
        clip: true
        verticalAlignment: field.wrap ? TextInput.AlignTop : TextInput.AlignVCenter
        wrapMode: field.wrap ? TextInput.Wrap : TextInput.NoWrap
        font { family: Theme.fontFamily; pixelSize: field.fontSize }
        color: Theme.ink
        selectionColor: Theme.green
        cursorDelegate: Rectangle { visible: input.activeFocus; width: 3; color: Theme.ink }
    }
}
