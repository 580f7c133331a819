import QtQuick
import Qelmara

// Something on the road. The only way on is one of its options.
PopupScreen {
    title: "途中"
    closeButton.visible: false
    panelWidth: 980

    Item {
        objectName: "rtf内容"
        width: parent.width
        height: Math.max(200, content.implicitHeight + 40)

        Card { objectName: "rtfbg"; anchors.fill: parent; inset: true }
        TextPro {
            id: content

            objectName: "textp内容"
            anchors.centerIn: parent
            width: parent.width - 60
            verticalAlignment: Text.AlignVCenter
            fontSize: Theme.fontBody + 2
        }
    }
    Row {
        objectName: "rtf按钮布局"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 60

        Seed {
            objectName: "goFetchBrideEventBox"

            FetchBrideEventBox {}
        }
    }
}
