import QtQuick
import Qelmara

// One industry: its building, its specialty and what this site would add, and the site that helps it now.
Item {
    width: parent ? parent.width : 848
    height: 190

    ButtonPro {
        objectName: "btnpClick"
        anchors.fill: parent

        Card { anchors.fill: parent; highlighted: mark.visible }
        Picture { objectName: "img建筑"; x: 16; anchors.verticalCenter: parent.verticalCenter; width: 160; height: 160; mode: Picture.Fit }
        TextPro { objectName: "textp产出加成"; x: 196; y: 30; width: 420; color: Theme.good; wrap: false; shrinkToFit: true }
        Caption { objectName: "textp名胜标签"; x: 196; y: 104; text: "现加成古迹：" }
        TextPro { objectName: "textp名胜古迹"; x: 370; y: 98; width: 280; color: Theme.blue; wrap: false; shrinkToFit: true }
        Picture {
            id: mark

            objectName: "goSelect"
            x: parent.width - 300; anchors.verticalCenter: parent.verticalCenter
            width: 72; height: 72
            source: "sign_check"
            color: Theme.good
        }
    }
    ItemBox { objectName: "goItemBox"; anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter } width: 140; height: 140 }
}
