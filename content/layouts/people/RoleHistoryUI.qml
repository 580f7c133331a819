import QtQuick
import Qelmara

// A person's life, year by year, as the family record keeps it.
PaperScreen {
    component RoleHistoryBox: Item {
        width: parent ? parent.width : 900
        height: Math.max(76, line.height + 24)

        Picture { objectName: "img标记"; x: 0; y: 8; width: 60; height: 60 }
        TextPro {
            id: line

            objectName: "textp内容"
            x: 76
            y: 12
            width: parent.width - x
            lineHeight: 1.25
        }
        Divider { x: 76; y: parent.height - 2; width: parent.width - 76 }
    }

    title: "生平"
    closeButton.objectName: "btnpClose"

    Card { anchors.fill: parent }
    Heading {
        objectName: "textp姓名"
        y: 36
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        color: Theme.wood
    }
    Divider { x: 60; y: 104; width: parent.width - 120 }
    ScrollArea {
        objectName: "scroll历史"
        anchors { fill: parent; margins: 40; topMargin: 124 }

        Column {
            width: parent.width
            spacing: 12

            Seed { objectName: "goRoleHistoryBox"; RoleHistoryBox {} }
        }
    }
    EmptyState { objectName: "goEmpty"; anchors.centerIn: parent; text: "生平尚无可记之事" }
}
