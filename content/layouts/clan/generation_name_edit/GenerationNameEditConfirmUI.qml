import QtQuick
import Qelmara

// The character that takes the place of another in a set of generation names.
PopupScreen {
    title: "改字"
    panelWidth: 720
    // Below the editor's own title, which it opens over.
    panel.anchors.verticalCenterOffset: 220
    closeButton.objectName: "btnpClose"

    Caption { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "请输入一个汉字" }
    InputField { objectName: "input改名"; anchors.horizontalCenter: parent.horizontalCenter; width: 240; height: 160; fontSize: Theme.fontDisplay; horizontalAlignment: TextInput.AlignHCenter }

    footer: ActionButton { objectName: "btnp改字确认"; text: "确认" }
}
