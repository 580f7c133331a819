import QtQuick
import Qelmara

// A column header that sorts its list; the arrow turns over when the order rises.
ButtonPro {
    id: header

    property alias arrow: arrow

    width: 156
    height: 88

    Card { anchors.fill: parent; inset: true }
    TextPro { x: 14; width: parent.width - 60; height: parent.height; verticalAlignment: Text.AlignVCenter; text: header.text; fontSize: Theme.fontSmall; wrap: false; shrinkToFit: true }
    Picture { id: arrow; x: parent.width - 46; y: (parent.height - height) / 2; width: 32; height: 32; source: "sign_down"; color: Theme.inkSoft }
}
