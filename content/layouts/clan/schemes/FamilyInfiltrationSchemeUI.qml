import QtQuick
import Qelmara

// The schemes on one line that a neighbouring clan offers; taking one up opens the running-scheme screen.
PaperScreen {
    title: "阴谋谋划"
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

            Caption { anchors.verticalCenter: parent.verticalCenter; text: "渗透" }
            TextPro { objectName: "textp档位"; anchors.verticalCenter: parent.verticalCenter; fontSize: Theme.fontHeading; bold: true; color: Theme.wood }
        }
        Caption { width: parent.width; text: "暗中图谋邻族，事成则夺其地界、甚或吞并其家。每条谋划同一时间只能进行一桩。" }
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
    EmptyState { objectName: "go空"; anchors.centerIn: parent; text: "此家眼下并无可施的阴谋，来年再看。" }
}
