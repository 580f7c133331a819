import QtQuick
import Qelmara

// The household posts of the clan, by courtyard: who holds each seat and what the post achieves.
PaperScreen {
    title: "内务编制"
    closeButton.objectName: "btnpClose"

    Row {
        width: parent.width
        spacing: 12

        TabButton { objectName: "btnp管家"; width: 240; text: "管家" }
        TabButton { objectName: "btnp外院"; width: 240; text: "外院" }
        TabButton { objectName: "btnp内院"; width: 240; text: "内院" }
        TabButton { objectName: "btnp护院"; width: 240; text: "护院" }
    }
    ScrollArea {
        objectName: "scroll编制"
        anchors { fill: parent; topMargin: Theme.tapSize + Theme.gap }

        Column {
            width: parent.width
            spacing: Theme.gap

            Seed { objectName: "goFamilyDomesticStaffBox"; FamilyDomesticStaffBox {} }
        }
    }
}
