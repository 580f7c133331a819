import QtQuick
import Qelmara

// Everyone alive, under the filter and order that the player chose last.
UITab {
    uiName: "RoleGlobalUI"
    anchors.fill: parent

    RoleSelectGeneralBox { objectName: "go全局" }
}
