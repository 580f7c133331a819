import QtQuick
import Qelmara

// The living members of the clan's main line, in the order of succession.
PaperScreen {
    component RoleSelect2Box: ListRow {
        objectName: "btnpClick"
        height: 220

        RoundPortrait { objectName: "avatarRoleMask"; x: 24; y: 20; width: 180; raycastTarget: false }
        Row {
            x: 230
            y: 30
            spacing: 18

            Heading { objectName: "textp姓名"; wrap: false }
            TextPro { objectName: "textp年龄"; anchors.bottom: parent.bottom; color: Theme.inkSoft }
        }
        Row {
            x: 230
            y: 120
            spacing: 10

            ArtValue { art: "礼"; value.objectName: "textp礼" }
            ArtValue { art: "乐"; value.objectName: "textp乐" }
            ArtValue { art: "射"; value.objectName: "textp射" }
            ArtValue { art: "御"; value.objectName: "textp御" }
            ArtValue { art: "书"; value.objectName: "textp书" }
            ArtValue { art: "数"; value.objectName: "textp数" }
        }
    }

    title: "宗亲"
    closeButton.objectName: "btnpClose"

    ScrollList {
        objectName: "sv角色"
        anchors.fill: parent
        spacing: 16

        RoleSelect2Box {}
    }
    EmptyState { objectName: "goEmpty"; anchors.centerIn: parent; text: "宗谱上已无在世之人" }
}
