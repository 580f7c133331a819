import QtQuick
import Qelmara

// One turn the story may take, with its odds.
GrayscaleComponent {
    objectName: "gray选项"
    width: parent ? parent.width : 840
    height: 104

    ActionButton { objectName: "btnp选项"; width: parent.width - 292; height: 100; tone: "paper" }
    // The odds with the icons of the arts they rest on: a sure choice with two arts takes a second line rather than
    // run past the card.
    TextPro {
        objectName: "textp成功率"
        x: parent.width - 280
        width: 280; height: 100
        verticalAlignment: Text.AlignVCenter
        fontSize: Theme.fontSmall
        wrap: true
        shrinkToFit: true
    }
}
