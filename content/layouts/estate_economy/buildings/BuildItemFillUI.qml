import QtQuick
import Qelmara

// Filling a building with goods from the storehouse: which, how many, and what they are worth.
PopupScreen {
    title: "填充物资"
    closeButton.objectName: "btnpClose"

    Column {
        width: parent.width
        spacing: Theme.gap

        Row {
            width: parent.width
            spacing: Theme.gap

            Item { objectName: "goItemBox"; width: 170; height: 170; QualityFrame { anchors.fill: parent } }
            Column {
                width: parent.width - 170 - Theme.gap
                spacing: 12

                Heading { objectName: "textp名称"; width: parent.width; wrap: false; shrinkToFit: true }
                TextPro { objectName: "textp库存"; width: parent.width; color: Theme.inkSoft }
                TextPro { objectName: "textp价值"; width: parent.width; color: Theme.inkSoft }
            }
        }
        Row {
            spacing: Theme.gap

            Caption { height: 96; verticalAlignment: Text.AlignVCenter; text: "数量" }
            Slider { objectName: "slider数量"; width: 460; height: 96 }
            Heading { objectName: "textp数量"; height: 96; verticalAlignment: Text.AlignVCenter }
        }
    }

    footer: ActionButton { objectName: "btnp兑换"; width: 400; text: "兑换" }
}
