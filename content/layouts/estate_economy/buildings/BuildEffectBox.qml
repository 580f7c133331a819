import QtQuick
import Qelmara

// One line of what a workshop's workers bring.
Item {
    width: parent ? parent.width : 960
    height: 60

    TextPro { objectName: "textp效果"; width: parent.width; height: parent.height; verticalAlignment: Text.AlignVCenter }
}
