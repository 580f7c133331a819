import QtQuick
import Qelmara

// The one who waits for the ceremony, one at a time: two portrait slots that slide past each other, a name, the
// steps to the others and a dot for each.
Item {
    id: carousel

    property alias backdrop: backdrop
    // The height of the portrait's frame.
    property real stage: 470

    width: parent ? parent.width : 1008
    height: stage + 130

    Card {
        id: backdrop

        anchors.horizontalCenter: parent.horizontalCenter
        width: carousel.stage * 1.2
        height: carousel.stage
        inset: true
    }
    Item {
        objectName: "go存在角色"
        anchors.fill: backdrop

        Item {
            id: viewport

            anchors.fill: parent
            clip: true

            Item {
                objectName: "rtfRoleSlotCurrent"
                width: viewport.width
                height: viewport.height

                Item {
                    objectName: "goRoleSlotCurrent"
                    anchors.fill: parent

                    Portrait { objectName: "avatarRoleMask"; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height * 0.065; width: parent.height * 0.8 }
                }
            }
            Item {
                objectName: "rtfRoleSlotNext"
                x: viewport.width
                width: viewport.width
                height: viewport.height

                Item {
                    objectName: "goRoleSlotNext"
                    anchors.fill: parent

                    Portrait { objectName: "avatarRoleMaskNext"; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height * 0.065; width: parent.height * 0.8 }
                }
            }
        }
        ButtonPro { objectName: "btnp存在角色"; anchors.fill: parent }
    }
    Item {
        objectName: "go空角色"
        anchors.fill: backdrop

        Picture { anchors.centerIn: parent; source: "empty_scene" }
    }
    RoundButton { objectName: "btnp前一个角色"; x: 40; anchors.verticalCenter: backdrop.verticalCenter; width: 112; sign: "left" }
    RoundButton { objectName: "btnp后一个角色"; x: parent.width - width - 40; anchors.verticalCenter: backdrop.verticalCenter; width: 112; sign: "right" }
    Heading {
        objectName: "textp名字"
        anchors.horizontalCenter: parent.horizontalCenter
        y: backdrop.height + 14
        fontSize: Theme.fontTitle
        wrap: false
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: backdrop.height + 84
        spacing: 4
        // A large clan's year can leave scores waiting; their dots shrink to stay within the screen.
        transformOrigin: Item.Top
        scale: width > carousel.width - 80 ? (carousel.width - 80) / width : 1

        Seed { objectName: "goConceptionSelectBox"; ConceptionSelectBox {} }
    }
}
