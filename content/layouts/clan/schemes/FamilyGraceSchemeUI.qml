import QtQuick
import Qelmara

// The schemes on one line that a neighbouring clan offers; taking one up opens the running-scheme screen.
PaperScreen {
    title: "交好谋划"
    closeButton.objectName: "btnp关闭"

    // The card grows with its words, and the list starts below it.
    Card { id: head; width: parent.width; height: Math.max(180, info.height + 52) }
    Column {
        id: info
        x: 32
        y: 26
        width: parent.width - 64
        spacing: 14

        Row {
            spacing: 16

            Caption { anchors.verticalCenter: parent.verticalCenter; text: "恩义" }
            TextPro { objectName: "textp档位"; anchors.verticalCenter: parent.verticalCenter; fontSize: Theme.fontHeading; bold: true; color: Theme.wood }
        }
        Caption { width: parent.width; text: "与邻族结交，事成则对方或让地、或举族来归。每条谋划同一时间只能进行一桩。" }
    }
    ScrollArea {
        y: head.height + 24
        width: parent.width
        height: parent.height - y

        Column {
            width: parent.width
            spacing: Theme.gap

            Seed { objectName: "goFamilySchemeBox"; FamilySchemeBox {} }
        }
    }
    EmptyState { objectName: "go空"; anchors.centerIn: parent; text: "此家眼下并无可接的交好谋划，来年再看。" }
}
