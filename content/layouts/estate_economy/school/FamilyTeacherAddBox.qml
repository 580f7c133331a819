import QtQuick
import Qelmara

// One teacher's place in the refresh dialog: who is there, or room for one.
Card {
    width: 320
    height: 360

    Item {
        objectName: "go存在老师"
        anchors.fill: parent

        RoundPortrait { objectName: "img头像"; x: 65; y: 24; width: 190 }
        Caption { objectName: "textp属性增加"; y: 240; width: parent.width; horizontalAlignment: Text.AlignHCenter; wrap: false; shrinkToFit: true }
    }
    Item {
        objectName: "go可添加老师"
        anchors.fill: parent

        Picture { x: 85; y: 40; width: 150; height: 180; source: "sign_question"; color: Theme.line }
        Caption { y: 240; width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "虚位以待" }
    }
}
