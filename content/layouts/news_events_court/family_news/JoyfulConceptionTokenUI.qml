import QtQuick
import Qelmara

// One blessing board read close: who hung it, its words, and the year.
PopupScreen {
    title: "祈福牌"
    closeButton.objectName: "btnpClose"
    panelWidth: 640

    Heading { objectName: "textp抬头"; width: parent.width; horizontalAlignment: Text.AlignHCenter; wrap: false; shrinkToFit: true }
    Item {
        width: parent.width
        height: 420

        Picture { anchors.centerIn: parent; width: 230; height: 388; source: "news_token" }
        // Laid on its side and turned upright again character by character, so that it reads downwards.
        TextPro {
            objectName: "textp正文"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 10
            width: 260
            height: 60
            rotation: 90
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSize: Theme.fontTitle
            color: Theme.goldLight
            bold: true
            wrap: false
        }
    }
    TextPro { objectName: "textp年份"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.inkSoft }
}
