import QtQuick
import Qelmara

// Character creation: the face first, then the name and the start. The two steps are tabs under one header.
UILink {
    layerType: LayerType.Bottom

    Picture { anchors.fill: parent; source: "backdrop_page"; mode: Picture.Stretch }
    Picture {
        width: parent.width
        height: Theme.headerHeight
        source: "backdrop_header"
        mode: Picture.Stretch

        Row {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 30 }
            spacing: 24

            RoleCreateStep { objectName: "go形象创建"; number: "一"; text: "形象创建"; current.objectName: "go形象创建当前进度"; other.objectName: "go形象创建非当前进度" }
            Divider { anchors.verticalCenter: parent.verticalCenter; width: 90 }
            RoleCreateStep { objectName: "go入局确认"; number: "二"; text: "入局确认"; current.objectName: "go入局确认当前进度"; other.objectName: "go入局确认非当前进度" }
        }
    }
    RoleAvatarGenerationUI {}
    RoleConfirmGenerationUI {}
}
