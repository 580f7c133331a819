import QtQuick
import Qelmara

// Looking for people: those the player keeps an eye on, and everyone alive under a filter of the player's choice.
PaperScreen {
    title: "寻访"
    closeButton.objectName: "btnpClose"

    Row {
        spacing: 12

        TabButton { objectName: "btnp关注"; width: 260; text: "关注" }
        TabButton { objectName: "btnp全局"; width: 260; text: "天下" }
    }
    Item {
        y: Theme.tapSize + Theme.gap
        width: parent.width
        height: parent.height - y

        RoleFocusUI {}
        RoleGlobalUI {}
    }
}
