import QtQuick
import Qelmara

// Reads on any picture.
TextPro {
    fontSize: Theme.fontSmall + 2
    bold: true
    color: Theme.paperLight
    outlineColor: Theme.ink
    outlineWidth: 4
}
