import QtQuick
import Qelmara

// One person the event concerns; a tap opens their sheet.
ButtonPro {
    width: 200
    height: 250

    RoundPortrait { objectName: "avatarRoleMask"; anchors.horizontalCenter: parent.horizontalCenter; width: 168 }
    TextPro {
        objectName: "textpname"
        y: 184
        width: parent.width; height: 56
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSize: Theme.fontSmall
        wrap: false
        shrinkToFit: true
    }
}
