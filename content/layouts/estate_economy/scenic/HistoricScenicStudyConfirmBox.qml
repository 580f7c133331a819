import QtQuick
import Qelmara

// One youth back from a tour: who, what befell them, and how it went.
Card {
    width: parent ? parent.width : 880
    height: 240

    RoundPortrait { objectName: "avatarRoleMask"; x: 24; y: 30; width: 170 }
    Heading { objectName: "textp角色名字"; x: 220; y: 24; width: 420; wrap: false; shrinkToFit: true }
    Chip { label.objectName: "textp机遇类型"; anchors { right: parent.right; rightMargin: 24; top: parent.top; topMargin: 28 } color: Theme.gold }
    TextPro {
        objectName: "textp机遇描述"
        x: 220; y: 90
        width: parent.width - x - 24; height: 130
        fontSize: Theme.fontSmall + 2
        color: Theme.inkSoft
        lineHeight: 1.1
        shrinkToFit: true
    }
}
