import QtQuick
import Qelmara

UILink {
    Column {
        anchors { centerIn: parent; verticalCenterOffset: -80 }
        spacing: Theme.margin

        ClanSeal { anchors.horizontalCenter: parent.horizontalCenter; width: 320 }
        Heading { anchors.horizontalCenter: parent.horizontalCenter; text: "瓜瓞绵绵"; fontSize: Theme.fontTitle; letterSpacing: 18 }
        Caption { anchors.horizontalCenter: parent.horizontalCenter; text: "忠厚传家久　诗书继世长"; fontSize: Theme.fontBody; letterSpacing: 4 }
    }
}
