import QtQuick
import Qelmara

// A newborn's name, sex and the way to rename it.
Item {
    width: 300
    height: 120

    Plate { objectName: "go男宝"; anchors.fill: parent; radius: 16; color: "#DCE7EC"; borderColor: Theme.blue; borderWidth: 3 }
    Plate { objectName: "go女宝"; anchors.fill: parent; radius: 16; color: "#F3DEDA"; borderColor: Theme.vermilion; borderWidth: 3 }
    Picture { objectName: "go男性标识"; x: 14; anchors.verticalCenter: parent.verticalCenter; width: 44; height: 44; source: "sign_male"; color: Theme.blue }
    Picture { objectName: "go女性标识"; x: 14; anchors.verticalCenter: parent.verticalCenter; width: 44; height: 44; source: "sign_female"; color: Theme.vermilion }
    TextPro {
        objectName: "textp名字"
        x: 66
        width: parent.width - 160
        height: parent.height
        verticalAlignment: Text.AlignVCenter
        bold: true
        wrap: false
        shrinkToFit: true
    }
    RoundButton { objectName: "btnp改名"; x: parent.width - width - 10; anchors.verticalCenter: parent.verticalCenter; width: 88; sign: "edit" }
}
