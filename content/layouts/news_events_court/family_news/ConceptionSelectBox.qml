import QtQuick
import Qelmara

// One page dot of a ceremony screen's people.
Item {
    width: 44
    height: 44

    Plate { objectName: "go选中"; anchors.centerIn: parent; width: 30; height: 30; radius: 15; color: Theme.vermilion; borderColor: Theme.gold; borderWidth: 3 }
    Plate { objectName: "go未选中"; anchors.centerIn: parent; width: 22; height: 22; radius: 11; color: Theme.paperDark; borderColor: Theme.line; borderWidth: 2 }
}
