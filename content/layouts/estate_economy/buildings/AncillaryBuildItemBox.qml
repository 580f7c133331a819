import QtQuick
import Qelmara

// One good an ancillary building makes, with how much.
Item {
    width: parent ? parent.width : 960
    height: 190

    Card { anchors.fill: parent; inset: true }
    ButtonPro {
        objectName: "btnp道具"
        x: 20; y: 10
        width: 170; height: 170

        QualityFrame { anchors.fill: parent; icon.objectName: "img道具" }
    }
    Column {
        x: 220; anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - 30
        spacing: 12

        Heading { objectName: "textp名称"; width: parent.width; wrap: false; shrinkToFit: true }
        TextPro { objectName: "textp生产"; width: parent.width; color: Theme.inkSoft }
    }
}
