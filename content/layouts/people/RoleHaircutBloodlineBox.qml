import QtQuick
import Qelmara

// One ornament that a bloodline lends the face, or none. A locked one belongs to a bloodline not yet awakened.
Item {
    width: 200
    height: 96

    ButtonPro {
        id: button

        objectName: "btnpClick"
        anchors.fill: parent

        Picture { anchors.fill: parent; source: button.selected ? "frame_card_selected" : "frame_card"; mode: Picture.Sliced; slice: 24 }
        TextPro { objectName: "textp装饰名称"; anchors { fill: parent; leftMargin: 12; rightMargin: 40 } horizontalAlignment: Text.AlignHCenter; wrap: false; shrinkToFit: true }
        Picture { objectName: "goLock"; anchors { right: parent.right; top: parent.top; margins: 6 } width: 40; height: 40; source: "sign_lock"; color: Theme.inkSoft }
    }
}
