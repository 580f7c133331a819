import QtQuick
import Qelmara

// One official's standing: office, merit towards the next rank, the task at hand, and three ways to hurry it.
PopupScreen {
    title: "仕途"
    closeButton.objectName: "btnpClose"

    Item {
        width: parent.width
        height: 250

        ButtonPro {
            objectName: "btnp角色"
            width: 220; height: 250

            Portrait { objectName: "avatarRoleMask"; anchors.centerIn: parent; width: 210; raycastTarget: false }
        }
        Heading { objectName: "textp姓名"; x: 250; y: 10; width: parent.width - x; wrap: false; shrinkToFit: true }
        TextPro { objectName: "textp官职"; x: 250; y: 82; width: parent.width - x; color: Theme.blue; wrap: false; shrinkToFit: true }
        Row {
            x: 250; y: 150
            spacing: 16

            Chip { text: "政绩"; color: Theme.gold; anchors.verticalCenter: parent.verticalCenter }
            TextPro { objectName: "textp政绩"; fontSize: Theme.fontHeading; bold: true; anchors.verticalCenter: parent.verticalCenter }
        }
        Caption { x: 250; y: 206; width: parent.width - x; text: "政绩足额，年终便可擢升一级"; wrap: false; shrinkToFit: true }
        // The official's line after a gift, for a moment, above the dialog's title, where it hides none of his
        // standing.
        Item {
            objectName: "rtf马屁"
            x: 190; y: -390
            z: 10
            width: 660; height: 250

            Picture { anchors.fill: parent; source: "bubble_flatter"; mode: Picture.Stretch }
            TextPro {
                objectName: "textp马屁"
                x: 36; y: 24
                width: parent.width - 72; height: 160
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                lineHeight: 1.15
                shrinkToFit: true
            }
        }
    }
    Card {
        width: parent.width
        height: 420

        SectionTitle { x: 28; y: 16; width: parent.width - 56; text: "当前公务" }
        Heading { objectName: "textp公务名称"; x: 28; y: 88; width: parent.width - 56; color: Theme.wood; wrap: false; shrinkToFit: true }
        TextPro {
            objectName: "textp公务内容"
            x: 28; y: 148
            width: parent.width - 56; height: 130
            lineHeight: 1.15
            shrinkToFit: true
        }
        Item {
            objectName: "go公务未完成"
            x: 28; y: 290
            width: parent.width - 56; height: 110

            ProgressBar { objectName: "slider进度"; width: parent.width; height: 44; label.objectName: "textp进度" }
            TextPro { objectName: "textp每年自动进度"; y: 60; width: parent.width; horizontalAlignment: Text.AlignRight }
        }
        Item {
            objectName: "go公务已完成"
            x: 28; y: 284
            width: parent.width - 56; height: 120

            Picture { width: 110; height: 110; source: "keju_passed" }
            TextPro {
                x: 130
                width: parent.width - x; height: parent.height
                verticalAlignment: Text.AlignVCenter
                color: Theme.good
                text: "公务已毕，静候年终考绩"
            }
        }
    }
    Caption { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "上下打点，可使公务早日完成" }

    footer: [
        ActionButton { objectName: "btnp少量铜币"; width: 270; tone: "gold"; text: "略备薄礼"; caption.objectName: "textp少量铜币价格" },
        ActionButton { objectName: "btnp大量铜币"; width: 270; tone: "gold"; text: "重金打点"; caption.objectName: "textp大量铜币价格" },
        ActionButton { objectName: "btnp元宝"; width: 270; tone: "gold"; text: "献上奇珍"; caption.objectName: "textp元宝价格" }
    ]
}
