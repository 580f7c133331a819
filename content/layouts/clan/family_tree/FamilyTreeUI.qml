import QtQuick
import Qelmara

// One genealogy book drawn as a tree, from its root ancestor down; dragged, zoomed, opened branch by branch.
PaperScreen {
    atlas: "FamilyTree"
    title: "族谱"
    titleLabel.objectName: "textp家族名"
    closeButton.objectName: "btnpClose"

    Row {
        id: figures

        height: 100
        spacing: 14

        Caption { anchors.verticalCenter: parent.verticalCenter; text: "入谱"; fontSize: Theme.fontBody }
        Heading { objectName: "textp总成员"; anchors.verticalCenter: parent.verticalCenter; width: 110; color: Theme.wood }
        Caption { anchors.verticalCenter: parent.verticalCenter; text: "在世"; fontSize: Theme.fontBody }
        Heading { objectName: "textp在世成员"; anchors.verticalCenter: parent.verticalCenter; width: 110; color: Theme.good }
    }
    Row {
        anchors.right: parent.right
        height: 100
        spacing: 4

        RoundButton { objectName: "btnp缩小"; anchors.verticalCenter: parent.verticalCenter; width: Theme.tapSize; sign: "minus" }
        Slider { objectName: "slider可视范围"; anchors.verticalCenter: parent.verticalCenter; width: 340; minValue: 0.6; maxValue: 1.6; value: 1 }
        RoundButton { objectName: "btnp放大"; anchors.verticalCenter: parent.verticalCenter; width: Theme.tapSize; sign: "plus" }
    }
    // The book's counts fall short of the clan's: those who married in, and the outer and servant houses, are
    // written in books of their own.
    Caption {
        id: whoIsIn

        y: figures.height
        width: parent.width
        text: "入谱连故者；嫁入之人与外家、仆家另有其谱，不在此数"
    }
    Card {
        inset: true
        anchors { fill: parent; topMargin: whoIsIn.y + whoIsIn.height + Theme.gap }

        ScrollArea {
            objectName: "scroll族谱"
            widget: "FamilyTreeScrollRect"
            anchors { fill: parent; margins: 24 }
            horizontal: true
            vertical: true
            contentWidth: 871
            contentHeight: 1417.9

            Seed { objectName: "goFamilyTreeRopeBox"; FamilyTreeRopeBox {} }
            Seed { objectName: "goFamilyTreeFindBox"; FamilyTreeFindBox {} }
            Seed { objectName: "goFamilyTreeBox"; FamilyTreeBox {} }
        }
        EmptyState { objectName: "go空"; anchors.centerIn: parent; text: "此谱尚无一人可考" }
    }
}
