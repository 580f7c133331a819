import QtQuick
import Qelmara

// One face on the reel.
Item {
    width: parent ? parent.width : 260
    height: 220

    TextPro {
        objectName: "textp数字"
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSize: 150
        bold: true
        color: Theme.vermilion
        wrap: false
    }
}
