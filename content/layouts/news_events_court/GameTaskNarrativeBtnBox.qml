import QtQuick
import Qelmara

// One turn the story may take, with its odds.
GrayscaleComponent {
    objectName: "gray选项"
    width: parent ? parent.width : 840
    height: 104

    ActionButton { objectName: "btnp选项"; width: parent.width - 240; height: 100; tone: "paper" }
    TextPro {
        objectName: "textp成功率"
        x: parent.width - 228
        width: 228; height: 100
        verticalAlignment: Text.AlignVCenter
        fontSize: Theme.fontSmall
        wrap: false
        shrinkToFit: true
    }
}
