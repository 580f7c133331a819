import QtQuick
import Qelmara

// Which of the clan proposes, and whether the groom marries in.
PaperScreen {
    title: "提亲"
    closeButton.objectName: "btnpClose"

    PartnerTarget { id: target }
    Item {
        y: target.height + Theme.gap
        width: parent.width
        height: parent.height - y

        RoleSelectGeneralBox { objectName: "goRoleSelectGeneralBox" }
    }

    footer: [
        Column {
            spacing: 8

            Row {
                spacing: 16

                ActionButton { objectName: "btnp男方不入赘"; width: 250; tone: "paper"; text: "男方不入赘" }
                ActionButton { objectName: "btnp男方入赘"; width: 250; tone: "paper"; text: "男方入赘" }
            }
            Caption { objectName: "textp入赘提示"; width: 516; horizontalAlignment: Text.AlignHCenter }
        },
        ActionButton { objectName: "btnp提亲"; width: 300; text: "提亲" }
    ]
}
