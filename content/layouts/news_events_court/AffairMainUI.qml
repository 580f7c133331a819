import QtQuick
import Qelmara

// The family's open business: the orders of the court and the neighbours, and the opportunities that wait.
PaperScreen {
    title: "事务"
    closeButton.objectName: "btnpClose"

    Row {
        spacing: 12

        TabButton {
            objectName: "btnp订单"
            width: 260
            text: "订单"

            RedDotComponent { objectName: "reddot订单"; redDotId: 14100 }
        }
        TabButton {
            objectName: "btnp机缘"
            width: 260
            text: "机缘"

            RedDotComponent { objectName: "reddot机缘"; redDotId: 14200 }
        }
    }
    Card {
        y: Theme.tapSize + Theme.gap
        width: parent.width
        height: parent.height - y
        inset: true

        ScrollArea {
            objectName: "scroll订单"
            anchors { fill: parent; margins: 24 }

            Column {
                width: parent.width
                spacing: Theme.gap

                Seed { objectName: "goAffairOrderBox"; AffairOrderBox {} }
            }
        }
        ScrollArea {
            objectName: "scroll内容"
            anchors { fill: parent; margins: 24 }

            Column {
                width: parent.width
                spacing: Theme.gap

                Seed { objectName: "goAffairBox"; AffairBox {} }
            }
        }
        EmptyState { objectName: "go无订单"; anchors.centerIn: parent; text: "眼下没有待办的订单\n朝廷与邻族世家的订单会在年初送到" }
        EmptyState { objectName: "go无委托"; anchors.centerIn: parent; text: "眼下没有可赴的机缘" }
    }
}
