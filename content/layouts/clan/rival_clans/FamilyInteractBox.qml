import QtQuick
import Qelmara

// One dealing that spends a rival clan's grace or infiltration: what it does, what it needs and what it costs.
Item {
    width: parent ? parent.width : 848
    height: 250

    Card { anchors.fill: parent }
    Row {
        x: 24
        y: 12
        spacing: 12

        Picture { objectName: "img行为图标"; width: 68; height: 68 }
        TextPro { objectName: "textp行为名称"; anchors.verticalCenter: parent.verticalCenter; width: 380; fontSize: Theme.fontHeading; bold: true; color: Theme.wood; wrap: false; shrinkToFit: true }
    }
    TextPro { objectName: "textp效果"; x: 24; y: 80; width: parent.width - 300; height: 96; fontSize: Theme.fontSmall + 2 }
    Row {
        x: 24
        y: 186
        spacing: 10

        Caption { anchors.verticalCenter: parent.verticalCenter; text: "条件" }
        TextPro { objectName: "textp条件"; anchors.verticalCenter: parent.verticalCenter; color: Theme.inkSoft; fontSize: Theme.fontSmall + 2 }
    }
    Item {
        objectName: "go消耗"
        x: parent.width - 260
        y: 30
        width: 236
        height: 60

        TextPro { objectName: "textp消耗"; anchors.centerIn: parent; color: Theme.bad; bold: true; fontSize: Theme.fontSmall + 2 }
    }
    GrayscaleComponent {
        objectName: "gray执行"
        x: parent.width - 260
        y: 120
        width: 236
        height: 100

        ActionButton { objectName: "btnp执行"; anchors.fill: parent; text: "施行" }
    }
}
