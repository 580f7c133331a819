import QtQuick
import Qelmara

// One person of the family tree: the face in its ring, the name, and the button that opens or folds the branch.
Item {
    width: 161
    height: 158

    ButtonPro {
        objectName: "btnp头像框"
        x: 20
        width: 121
        height: 121

        Item {
            objectName: "rtf头像框"
            anchors.fill: parent

            RoundPortrait { objectName: "avatarRoleMask"; anchors.centerIn: parent; width: 100; raycastTarget: false; ring: "transparent" }
            Picture { objectName: "img头像框"; anchors.fill: parent; source: "头像框" }
        }
    }
    TextPro {
        objectName: "textp名字"
        y: 120
        width: parent.width
        height: 38
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSize: Theme.fontSmall
        color: Theme.ink
        wrap: false
        shrinkToFit: true
        // Grown against the zoom from its top, clear of the face above it; then it reaches over the cord below, which
        // a rim of the well's own colour parts around the letters.
        transformOrigin: Item.Top
        outlineColor: "#E8DABA"
        outlineWidth: 4
    }
    // A small disc with a wide reach.
    component FoldButton: ButtonPro {
        id: fold

        property string tone
        property string sign

        x: 96
        y: 44
        width: Theme.tapSize
        height: Theme.tapSize

        Picture {
            anchors.centerIn: parent
            width: 56
            height: 56
            source: "medallion_" + fold.tone
            scale: fold.pressed ? 0.92 : 1

            Picture { anchors.centerIn: parent; width: 34; height: 34; source: "sign_" + fold.sign; color: Theme.paperLight }
        }
    }

    FoldButton { objectName: "btnp展开"; sign: "plus"; tone: "green" }
    FoldButton { objectName: "btnp收缩"; sign: "minus"; tone: "red" }
}
