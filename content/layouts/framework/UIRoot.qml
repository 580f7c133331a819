import QtQuick
import Qelmara

// The layer nodes, from back to front.
Item {
    anchors.fill: parent

    Plate { objectName: "goGameStartBg"; anchors.fill: parent; color: Theme.paper; raycastTarget: true }
    Item {
        objectName: "goScreens"
        anchors.fill: parent

        Plate { objectName: "goBlackBg"; anchors.fill: parent; color: Theme.dim; raycastTarget: true; visible: false }
    }
    Item { objectName: "goCloud"; anchors.fill: parent }
    Item { objectName: "goTop"; anchors.fill: parent }
}
