import QtQuick
import Qelmara

// The living main line, oldest first; a tap names the next leader. Only the choice closes it.
PaperScreen {
    title: "择立继承人"
    closeButton.visible: false

    Caption {
        id: hint
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: "族长已去世，请从在世直系血脉中择一人继任族长。"
    }
    Item {
        y: hint.height + Theme.gap
        width: parent.width
        height: parent.height - y

        RoleSelectGeneralBox { objectName: "go继承人" }
    }
}
