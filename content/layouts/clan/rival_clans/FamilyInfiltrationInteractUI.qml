import QtQuick
import Qelmara

// What the player's hidden hold inside a rival clan lets it do there.
PopupScreen {
    title: "渗透"
    closeButton.objectName: "btnp关闭"

    Row {
        spacing: 24

        TextPro { objectName: "textp档位"; fontSize: Theme.fontHeading; bold: true; color: Theme.wood }
        Caption { anchors.verticalCenter: parent.verticalCenter; text: "其族储备" }
        TextPro { objectName: "textp资金储备"; anchors.verticalCenter: parent.verticalCenter; bold: true }
    }
    Caption { width: parent.width; text: "安插耳目、买通门客，便可暗中搅动其家。每桩行事皆耗去些许渗透。" }
    Column {
        width: parent.width
        spacing: 14

        Seed { objectName: "goFamilyInteractBox"; FamilyInteractBox {} }
    }
}
