import QtQuick
import Qelmara

// A card that can be tapped and selected.
ButtonPro {
    id: row

    implicitHeight: 160

    Card { anchors.fill: parent; highlighted: row.selected; inset: row.pressed }
}
