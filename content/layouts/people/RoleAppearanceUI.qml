import QtQuick
import Qelmara

// One face, large.
PopupScreen {
    title: "容貌"
    closeButton.objectName: "btnpClose"
    panelWidth: 760

    Portrait { objectName: "avatarRoleMask"; anchors.horizontalCenter: parent.horizontalCenter; width: 600 }
}
