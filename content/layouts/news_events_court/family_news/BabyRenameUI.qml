import QtQuick
import Qelmara

// Naming a newborn, with a name that keeps the generation's character when the family has one.
PopupScreen {
    title: "赐名"
    closeButton.objectName: "btnpClose"

    Caption { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "名字至多四个汉字" }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        InputField {
            objectName: "input改名"
            width: 520
            height: 100
            placeholder: "名字"
            horizontalAlignment: TextInput.AlignHCenter
            fontSize: Theme.fontHeading
        }
        RoundButton { objectName: "btnp婴儿随机名字"; width: 100; sign: "refresh" }
    }

    footer: [
        ActionButton { objectName: "btnp婴儿改名确认"; width: 340; text: "确认" }
    ]
}
