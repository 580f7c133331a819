import QtQuick
import Qelmara

// Picks one person for whoever opened it.
PaperScreen {
    title: "择人"
    titleLabel.objectName: "textp标题"
    closeButton.objectName: "btnpClose"

    // What the pick will mean, when the opener has something to say.
    Caption {
        id: note

        objectName: "textp提示"
        width: parent.width
        visible: false
    }
    Item {
        y: note.visible ? note.height + Theme.gap : 0
        width: parent.width
        height: parent.height - y

        RoleSelectGeneralBox { objectName: "goRoleSelectGeneralBox" }
    }
}
