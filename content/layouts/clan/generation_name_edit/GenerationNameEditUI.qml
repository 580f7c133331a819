import QtQuick
import Qelmara

// The ten generation characters of a clan, one for each generation in turn.
PopupScreen {
    title: "编排字辈"
    closeButton.objectName: "btnpClose"

    Caption { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "子孙每一代的名字都取其中一字，依次而下。点字可改。" }
    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 5
        spacing: 16

        Seed { objectName: "goGenerationNameEditBox"; GenerationNameEditBox {} }
    }

    footer: [
        ActionButton { objectName: "btnp随机一套"; width: 250; tone: "paper"; text: "随机一套" },
        ActionButton { objectName: "btnp取消"; width: 250; tone: "red"; text: "取消" },
        ActionButton { objectName: "btnp确定"; width: 250; text: "确定" }
    ]
}
