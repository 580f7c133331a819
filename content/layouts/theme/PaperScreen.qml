import QtQuick
import Qelmara

// A whole-screen page. Its children fill the space under the header, and above `footer` when that has any.
// Give the parts their keys from outside: `closeButton.objectName: "btnpClose"`.
UILink {
    default property alias content: body.data
    property alias title: plaque.text
    property alias titleLabel: plaque.label
    property alias closeButton: closeButton
    // A row of buttons within the thumb's reach.
    property alias footer: footerRow.data
    // At the header's right end.
    property alias corner: cornerRow.data

    layerType: LayerType.Bottom
    // It hides the screens under it, whose words are then not read.
    property bool wholePage: true

    Picture { anchors.fill: parent; source: "backdrop_page"; mode: Picture.Stretch }
    Picture {
        width: parent.width
        height: Theme.headerHeight
        source: "backdrop_header"
        mode: Picture.Stretch
        // Tips and guides never rest over the page's title and way back, which say where the player stands.
        property bool keepClear: true

        RoundButton { id: closeButton; x: Theme.margin - 8; y: 26; width: 108; height: 108; sign: "back" }
        TitlePlaque { id: plaque; anchors.horizontalCenter: parent.horizontalCenter; y: 26 }
        Row { id: cornerRow; anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: plaque.verticalCenter } spacing: 12 }
    }
    Item {
        id: body

        anchors { fill: parent; margins: Theme.margin; topMargin: Theme.headerHeight + Theme.gap }
        // A footer of two rows is taller than the usual one, and the page keeps clear of it too.
        anchors.bottomMargin: footerRow.children.length > 0
                              ? Math.max(Theme.footerHeight, footerRow.height + Theme.margin + Theme.gap) : Theme.margin
    }
    Row {
        id: footerRow

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
        spacing: Theme.margin
    }
}
