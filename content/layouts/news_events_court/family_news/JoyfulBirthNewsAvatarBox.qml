import QtQuick
import Qelmara

// A newborn's face.
Item {
    width: 300
    height: 230

    RoundPortrait { objectName: "avatarRoleDefault"; anchors.centerIn: parent; width: 210 }
}
