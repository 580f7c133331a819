import QtQuick
import Qelmara

// One of the three concubine seats: taken, open, or still to be bought.
ButtonPro {
    objectName: "btnpClick"
    width: 316
    height: 470

    Card { anchors.fill: parent; inset: parent.pressed }
    TextPro {
        objectName: "textp标题"
        y: 18
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        bold: true
        color: Theme.wood
    }
    Item {
        objectName: "go角色"
        anchors.fill: parent

        RoundPortrait { objectName: "avatarRoleMask"; anchors.horizontalCenter: parent.horizontalCenter; y: 84; width: 220; raycastTarget: false }
        TextPro { objectName: "textp名字"; y: 320; width: parent.width; horizontalAlignment: Text.AlignHCenter; wrap: false; shrinkToFit: true }
        Caption { objectName: "textp年龄"; y: 376; width: parent.width; horizontalAlignment: Text.AlignHCenter }
    }
    Column {
        objectName: "go添加"
        anchors.centerIn: parent
        spacing: Theme.gap

        RoundButton { anchors.horizontalCenter: parent.horizontalCenter; width: 120; height: 120; tone: "green"; sign: "plus"; raycastTarget: false }
        TextPro { anchors.horizontalCenter: parent.horizontalCenter; text: "纳侧室"; color: Theme.good }
    }
    Column {
        objectName: "go锁定"
        anchors.centerIn: parent
        width: parent.width - 40
        spacing: Theme.gap

        Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 96; height: 96; source: "sign_lock"; color: Theme.inkSoft }
    }
    TextPro {
        objectName: "textp解锁条件"
        x: 20
        y: 330
        width: parent.width - 40
        horizontalAlignment: Text.AlignHCenter
        color: Theme.inkSoft
        fontSize: Theme.fontSmall + 2
    }
}
