import QtQuick
import Qelmara

// One worker's seat in a workshop: who works there, or an empty seat to fill.
Item {
    width: 300
    height: 380

    Card { anchors.fill: parent; inset: true }
    Item {
        objectName: "go存在"
        anchors.fill: parent

        RoundPortrait { objectName: "avatarRoleMask"; anchors.horizontalCenter: parent.horizontalCenter; y: 24; width: 180 }
        Heading { objectName: "textpName"; x: 16; y: 214; width: parent.width - 32; horizontalAlignment: Text.AlignHCenter; wrap: false; shrinkToFit: true }
        TextPro { objectName: "textp属性"; x: 16; y: 266; width: parent.width - 32; horizontalAlignment: Text.AlignHCenter }
        RoundButton { objectName: "btnp移除"; x: parent.width - 92; y: 8; width: 88; tone: "red"; sign: "close" }
    }
    Item {
        objectName: "go缺职"
        anchors.fill: parent

        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 40; width: 150; height: 180; source: "sign_question"; color: Theme.line }
        ActionButton { objectName: "btnp分配"; anchors.horizontalCenter: parent.horizontalCenter; y: 250; width: 220; height: 96; text: "分配" }
    }
}
