import QtQuick
import Qelmara

// The family's research: the points, the three researchers' seats and the two trees of techs.
PaperScreen {
    title: "科研"
    closeButton.objectName: "btnpClose"

    Item {
        width: parent.width
        height: Theme.tapSize + 8

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12

            Caption { text: "科研点数"; height: 64; verticalAlignment: Text.AlignVCenter }
            Heading { objectName: "textp科研点数"; height: 64; verticalAlignment: Text.AlignVCenter; color: Theme.blue }
        }
        ActionButton {
            objectName: "btnp安排书吏"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 300; height: 96
            tone: "blue"
            text: "安排书史"
        }
    }
    Row {
        y: Theme.tapSize + 8 + Theme.gap
        spacing: 24

        Seed { objectName: "goScienceResearchBox"; ScienceResearchBox {} }
    }
    Row {
        id: tabs

        y: Theme.tapSize + 8 + Theme.gap + 340 + Theme.gap
        spacing: 12

        TabButton {
            objectName: "btnp家族科技"
            width: 260
            text: "家族科技"

            RedDotComponent { objectName: "reddot家族科技"; redDotId: 23201 }
        }
        TabButton {
            objectName: "btnp园林科技"
            width: 260
            text: "园林科技"

            RedDotComponent { objectName: "reddot园林科技"; redDotId: 23202 }
        }
    }
    Card {
        y: tabs.y + Theme.tapSize
        width: parent.width
        height: parent.height - y
        inset: true

        ScrollArea {
            objectName: "scroll科技树"
            anchors { fill: parent; margins: 12 }

            Item {
                objectName: "rtf科技树"
                width: parent.width
                height: 200

                Seed { objectName: "goScienceNodeBox"; ScienceNodeBox {} }
            }
        }
    }
}
