import QtQuick
import Qelmara

// Where one branch's authority comes from: its members who hold it, strongest first.
PopupScreen {
    component FamilyFationContributionBox: Item {
        height: 200

        Card { anchors.fill: parent }
        ButtonPro {
            objectName: "btnpRoleClick"
            x: 20; y: 20
            width: 160; height: 160

            RoundPortrait { objectName: "avatarRoleMask"; anchors.centerIn: parent; width: 150; raycastTarget: false }
        }
        TextPro { objectName: "textp名字"; x: 204; y: 24; width: parent.width - 520; bold: true; wrap: false; shrinkToFit: true }
        Caption { objectName: "textp年龄"; x: 204; y: 84; fontSize: Theme.fontBody }
        Caption { objectName: "textp职位"; x: 204; y: 134; width: parent.width - 230; fontSize: Theme.fontBody; wrap: false; shrinkToFit: true }
        TextPro {
            objectName: "textp权柄贡献"
            x: parent.width - 300
            y: 24
            width: 276
            horizontalAlignment: Text.AlignRight
            color: Theme.wood
            bold: true
            wrap: false
            shrinkToFit: true
        }
    }

    title: "权柄来历"
    closeButton.objectName: "btnpClose"

    TextPro { objectName: "textp占据贡献"; width: parent.width; height: 72; verticalAlignment: Text.AlignVCenter; bold: true }
    Item {
        width: parent.width
        height: 1000

        ScrollList {
            objectName: "sv子弟"
            anchors.fill: parent
            spacing: 14

            FamilyFationContributionBox {}
        }
        EmptyState { objectName: "go空"; anchors.centerIn: parent; text: "此支尚无人执掌权柄" }
    }
}
