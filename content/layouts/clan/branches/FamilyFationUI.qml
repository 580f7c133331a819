import QtQuick
import Qelmara

// The branches of the player's clan: the main house, the outer branches and the servant ones, one row each.
PaperScreen {
    title: "势力"
    closeButton.objectName: "btnpClose"

    Caption { objectName: "textp仆家数量上限"; height: 64; verticalAlignment: Text.AlignVCenter; fontSize: Theme.fontBody }
    ScrollList {
        objectName: "sv势力"
        y: 76
        width: parent.width
        height: parent.height - y
        spacing: 16

        FamilyFationBox {}
    }
}
