import QtQuick
import Qelmara

// A union is made.
PopupScreen {
    title: "喜结连理"
    closeButton.objectName: "btnpClose"

    CoupleBanner {
        width: parent.width
        male.objectName: "avatarmale"
        female.objectName: "avatarfemale"
    }
    TextPro {
        objectName: "textp新人"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        color: Theme.vermilion
        bold: true
    }
    Caption { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "愿二人琴瑟和鸣，白首同心" }

    footer: ActionButton { objectName: "btnp同贺"; text: "同贺" }
}
