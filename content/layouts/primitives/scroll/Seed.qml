import QtQuick
import Qelmara

// Holds the template of a list's items. Copies are added to the seed's parent: put it in a Row, Column or Grid.
Item {
    default property Component content
    property string widget: "Seed"

    visible: false
}
