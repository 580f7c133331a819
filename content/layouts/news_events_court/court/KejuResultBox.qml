import QtQuick
import Qelmara

// One examinee's line on the list, with its seal.
Card {
    width: parent ? parent.width : 848
    height: 140

    TextPro {
        objectName: "textp名字"
        x: 36
        width: parent.width - 220; height: parent.height
        verticalAlignment: Text.AlignVCenter
        fontSize: Theme.fontHeading
        wrap: false
        shrinkToFit: true
    }
    Picture { objectName: "go上榜"; anchors { right: parent.right; rightMargin: 30; verticalCenter: parent.verticalCenter } width: 110; height: 110; source: "keju_passed" }
    Picture { objectName: "go落榜"; anchors { right: parent.right; rightMargin: 30; verticalCenter: parent.verticalCenter } width: 110; height: 110; source: "keju_failed" }
}
