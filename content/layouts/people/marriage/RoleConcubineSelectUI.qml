import QtQuick
import Qelmara

// Which of the clan takes the person as a side partner.
PaperScreen {
    title: "纳侧室"
    closeButton.objectName: "btnpClose"

    PartnerTarget { id: target }
    Item {
        y: target.height + Theme.gap
        width: parent.width
        height: parent.height - y

        RoleSelectGeneralBox { objectName: "goRoleSelectGeneralBox" }
    }

    footer: [
        ActionButton { objectName: "btnp纳妾"; width: 360; text: "纳妾" },
        ActionButton { objectName: "btnp纳侍"; width: 360; text: "纳侍" }
    ]
}
