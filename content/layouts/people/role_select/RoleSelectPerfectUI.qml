import QtQuick
import Qelmara

// Picks one person for whoever opened it.
PaperScreen {
    title: "择人"
    titleLabel.objectName: "textp标题"
    closeButton.objectName: "btnpClose"

    RoleSelectGeneralBox { objectName: "goRoleSelectGeneralBox" }
}
