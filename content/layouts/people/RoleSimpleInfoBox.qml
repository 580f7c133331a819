import QtQuick
import Qelmara

// A relative or an acquaintance in the person sheet's lists.
ListRow {
    objectName: "btnpClick"
    width: parent ? parent.width : 1000
    height: 150

    RoundPortrait { objectName: "avatarRole"; x: 20; y: 15; width: 120; raycastTarget: false }
    Plate {
        objectName: "go辞世"
        x: 104
        y: 96
        width: 48
        height: 48
        radius: 24
        color: Theme.ink
        borderColor: Theme.paperLight
        borderWidth: 3

        TextPro { anchors.centerIn: parent; text: "故"; color: Theme.paperLight; fontSize: Theme.fontSmall - 4 }
    }
    Row {
        x: 170
        y: 22
        spacing: 18

        Heading { objectName: "textp名字"; wrap: false }
        TextPro { objectName: "textp年龄"; anchors.bottom: parent.bottom; color: Theme.inkSoft }
    }
    TextPro { objectName: "textp关系"; x: 170; y: 86; color: Theme.vermilion }
    Caption {
        objectName: "textp职业"
        anchors { right: parent.right; rightMargin: 30 }
        y: 90
        width: 420
        horizontalAlignment: Text.AlignRight
        wrap: false
        shrinkToFit: true
    }
}
