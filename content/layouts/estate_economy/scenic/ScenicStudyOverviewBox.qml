import QtQuick
import Qelmara

// One youth waiting to set out, and the site of the tour.
Card {
    width: parent ? parent.width : 848
    height: 150

    RoundPortrait { objectName: "avatarRoleMask"; x: 20; anchors.verticalCenter: parent.verticalCenter; width: 120 }
    TextPro { objectName: "textp名字"; x: 164; width: 300; height: parent.height; verticalAlignment: Text.AlignVCenter; bold: true; wrap: false; shrinkToFit: true }
    Picture { objectName: "img名胜图标"; x: parent.width - 400; anchors.verticalCenter: parent.verticalCenter; width: 120; height: 120; mode: Picture.Fit }
    TextPro { objectName: "textp名胜名称"; x: parent.width - 270; width: 250; height: parent.height; verticalAlignment: Text.AlignVCenter; color: Theme.blue; wrap: false; shrinkToFit: true }
}
