import QtQuick
import Qelmara

// Father, mother or spouse on the person sheet: a face to tap, and what the person is to the sheet's person.
Item {
    width: 190
    height: 214

    ButtonPro {
        objectName: "btnpClick"
        anchors.fill: parent

        // The empty seat, seen only while no face covers it.
        Plate {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 150
            height: 150
            radius: 75
            color: Theme.paperDark
            borderColor: Theme.line
            borderWidth: 4

            TextPro { anchors.centerIn: parent; text: "暂无"; color: Theme.inkSoft; fontSize: Theme.fontSmall }
        }
        RoundPortrait { objectName: "avatarRole"; anchors.horizontalCenter: parent.horizontalCenter; width: 150; raycastTarget: false }
        Plate {
            objectName: "go辞世"
            x: 118
            y: 112
            width: 56
            height: 56
            radius: 28
            color: Theme.ink
            borderColor: Theme.paperLight
            borderWidth: 3

            TextPro { anchors.centerIn: parent; text: "故"; color: Theme.paperLight; fontSize: Theme.fontSmall }
        }
        // Over the shoulders, opposite the mark of death: at the top it hid the head.
        Chip { objectName: "go入赘"; x: 0; y: 116; color: Theme.blue; text: "入赘" }
        TextPro {
            objectName: "textp关系"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            color: Theme.inkSoft
            wrap: false
        }
    }
}
