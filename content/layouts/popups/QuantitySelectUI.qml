import QtQuick
import Qelmara

PopupScreen {
    title: "选择数量"
    closeButton.objectName: "btnpClose"

    Heading { objectName: "textp数量"; width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "0" }
    Row {
        spacing: 12

        RoundButton { objectName: "btnp减少"; sign: "minus"; interactable: false }
        Slider { objectName: "slider数量选择"; width: 450; height: 96; interactable: false }
        RoundButton { objectName: "btnp增加"; sign: "plus"; interactable: false }
        ActionButton { objectName: "btnp最大"; width: 170; height: 96; tone: "paper"; text: "最大"; interactable: false }
    }

    footer: ActionButton { objectName: "btnp确认"; text: "确认" }
}
