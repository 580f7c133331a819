import QtQuick
import Qelmara

// One of a Row of tabs. It follows `selected`.
ButtonPro {
    id: tab

    implicitWidth: 220
    implicitHeight: Theme.tapSize
    textColor: selected ? Theme.paperLight : Theme.inkSoft

    Picture {
        anchors { fill: parent; topMargin: tab.selected ? 0 : 10 }
        source: tab.selected ? "frame_tab_selected" : "frame_tab"
        mode: Picture.Sliced
        slice: 30

        TextPro {
            anchors { fill: parent; leftMargin: 10; rightMargin: 10 }
            horizontalAlignment: Text.AlignHCenter
            text: tab.text
            color: tab.textColor
            bold: tab.selected
            wrap: false
            shrinkToFit: true
        }
    }
}
