import QtQuick
import Qelmara

// The wars the player may wage on a rival clan. A declared war goes straight to the battle.
PopupScreen {
    title: "宣战"
    closeButton.objectName: "btnp关闭"

    Caption { width: parent.width; text: "兵者凶器，一战定胜负。宣战即令两家恩义大减。" }
    Column {
        width: parent.width
        spacing: 14

        Seed { objectName: "goFamilyWarBox"; FamilyWarBox {} }
    }
}
