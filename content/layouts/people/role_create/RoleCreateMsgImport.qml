import QtQuick
import Qelmara

// Paste a portrait code that someone shared.
PopupScreen {
    title: "导入形象"
    titleLabel.objectName: "texttitle"
    panel.objectName: "rtfbg"
    closeButton.objectName: "btnp关闭"

    Caption { width: parent.width; text: "粘贴他人分享的形象码，即可换上同一副样貌。" }
    InputField { objectName: "inputcontent"; width: parent.width; height: 300; wrap: true; fontSize: Theme.fontSmall; placeholder: "在此粘贴形象码" }

    footer: ActionButton { objectName: "btnp确认"; text: "导入" }
}
