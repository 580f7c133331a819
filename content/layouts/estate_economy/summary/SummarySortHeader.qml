import QtQuick
import Qelmara

// A column's heading that sorts the list when tapped, with its arrow.
ButtonPro {
    id: header

    property alias label: label
    property alias arrow: arrow

    implicitWidth: 240
    implicitHeight: Theme.tapSize

    Row {
        anchors.centerIn: parent
        spacing: 8

        TextPro { id: label; anchors.verticalCenter: parent.verticalCenter; text: header.text; color: Theme.wood; bold: true }
        Picture { id: arrow; anchors.verticalCenter: parent.verticalCenter; width: 48; height: 48; source: "正序" }
    }
}
