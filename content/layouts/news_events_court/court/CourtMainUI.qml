import QtQuick
import Qelmara

// The family's officials, rank by rank from the first to the ninth, and what their offices bring each year.
PaperScreen {
    title: "朝廷"
    closeButton.objectName: "btnpClose"

    Card {
        id: header

        width: parent.width
        height: 132

        Picture { x: 28; anchors.verticalCenter: parent.verticalCenter; width: 96; height: 96; source: "court_civil" }
        TextPro {
            objectName: "textp每年获得威望"
            x: 148
            width: parent.width - x - 28; height: parent.height
            verticalAlignment: Text.AlignVCenter
            fontSize: Theme.fontHeading
            wrap: false
            shrinkToFit: true
        }
    }
    ScrollArea {
        objectName: "scroll官员"
        y: header.height + Theme.gap
        width: parent.width
        height: parent.height - y

        Column {
            width: parent.width
            spacing: Theme.gap

            Seed { objectName: "goCourtMainRankBox"; CourtMainRankBox {} }
        }
    }
}
