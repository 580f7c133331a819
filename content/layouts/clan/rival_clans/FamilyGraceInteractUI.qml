import QtQuick
import Qelmara

// What the player can ask of a rival clan on the strength of its goodwill.
PopupScreen {
    title: "恩义"
    closeButton.objectName: "btnp关闭"

    Row {
        spacing: 24

        TextPro { objectName: "textp档位"; fontSize: Theme.fontHeading; bold: true; color: Theme.wood }
        Caption { anchors.verticalCenter: parent.verticalCenter; text: "请托婚事" }
        TextPro { objectName: "textp请托婚事次数"; anchors.verticalCenter: parent.verticalCenter; bold: true; color: Theme.good }
    }
    Caption { width: parent.width; text: "恩义深厚，方可有所请托。每桩请托皆耗去些许恩义。" }
    Column {
        width: parent.width
        spacing: 14

        Seed { objectName: "goFamilyInteractBox"; FamilyInteractBox {} }
    }
}
