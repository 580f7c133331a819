import QtQuick
import Qelmara

// The six offices of the clan, their holders and what each brings.
PaperScreen {
    component FamilyOfficeBox: Item {
        width: parent ? parent.width : 1000
        height: 330

        Card { anchors.fill: parent }
        Picture { objectName: "img职业图标"; x: 24; y: 24; width: 120; height: 120 }
        Row {
            x: 164
            y: 24
            spacing: 16

            Heading { objectName: "textp职司名字"; wrap: false }
            Chip { label.objectName: "textp权柄"; anchors.verticalCenter: parent.verticalCenter; color: Theme.wood }
            Chip { label.objectName: "textp等级"; anchors.verticalCenter: parent.verticalCenter; color: Theme.green }
        }
        Caption { objectName: "textp职司描述"; x: 164; y: 88; width: parent.width - 400; lineHeight: 1.15 }
        TextPro { objectName: "textp职司效果"; x: 164; y: 168; width: parent.width - 400; color: Theme.good; fontSize: Theme.fontBody - 2 }
        Item {
            objectName: "go角色框"
            x: parent.width - 220
            y: 20
            width: 196
            height: 220

            ButtonPro {
                objectName: "btnp角色框"
                anchors.fill: parent

                RoundPortrait { objectName: "avatarRoleMask"; anchors.horizontalCenter: parent.horizontalCenter; width: 160; raycastTarget: false }
                TextPro {
                    objectName: "textp角色名"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrap: false
                    shrinkToFit: true
                }
            }
        }
        Column {
            objectName: "go虚位以待"
            x: parent.width - 220
            y: 20
            width: 196
            spacing: 10

            Plate {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 160
                height: 160
                radius: 80
                color: Theme.paperDark
                borderColor: Theme.line
                borderWidth: 4

                Picture { anchors.centerIn: parent; width: 72; height: 72; source: "sign_plus"; color: Theme.inkSoft }
            }
            TextPro { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "虚位以待"; color: Theme.inkSoft }
        }
        Row {
            x: 164
            y: 232
            spacing: 16

            ActionButton {
                objectName: "btnp安排"
                width: 200
                height: Theme.tapSize
                text: "安排"

                RedDotComponent { objectName: "reddotDot" }
            }
            ActionButton { objectName: "btnp取消"; width: 160; height: Theme.tapSize; tone: "red"; text: "免职" }
            ActionButton { objectName: "btnp锁"; width: 160; height: Theme.tapSize; tone: "paper"; text: "锁定" }
            ActionButton { objectName: "btnp解锁职位"; width: 160; height: Theme.tapSize; tone: "gold"; text: "解锁" }
        }
    }

    title: "家族职司"
    closeButton.objectName: "btnpClose"

    ScrollArea {
        objectName: "sv职司"
        anchors.fill: parent

        Column {
            width: parent.width
            spacing: Theme.gap

            Seed { objectName: "goFamilyOfficeBox"; FamilyOfficeBox {} }
        }
    }
}
