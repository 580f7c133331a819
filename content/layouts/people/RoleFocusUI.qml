import QtQuick
import Qelmara

// The living people whom the player marked.
UITab {
    uiName: "RoleFocusUI"
    anchors.fill: parent

    RoleSelectGeneralBox { objectName: "go关注" }
}
