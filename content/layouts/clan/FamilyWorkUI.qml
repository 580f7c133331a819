import QtQuick
import Qelmara

// Sends a clansman out on an odd job: action points become copper, and the job trains an art.
PaperScreen {
    component ArtCell: Item {
        property alias art: artName.text
        property alias marker: marker
        property alias value: artValue

        width: 300
        height: 110

        Plate { id: marker; anchors.fill: parent; radius: 12; color: Theme.goldLight; borderColor: Theme.gold; borderWidth: 3 }
        TextPro { id: artName; x: 28; anchors.verticalCenter: parent.verticalCenter; color: Theme.inkSoft; fontSize: Theme.fontHeading }
        TextPro { id: artValue; x: 120; anchors.verticalCenter: parent.verticalCenter; fontSize: Theme.fontTitle; bold: true }
    }

    title: "打工"
    closeButton.objectName: "btnp关闭"
    footer: [
        ActionButton { objectName: "btnp重置行动力"; width: 360; tone: "gold"; text: "重置行动力" },
        ActionButton { objectName: "btnp开始打工"; width: 360; text: "开始打工" }
    ]

    Card { width: parent.width; height: 320 }
    ButtonPro {
        objectName: "btnp角色"
        x: 24
        y: 20
        width: 280
        height: 280

        Item {
            objectName: "go角色"
            anchors.fill: parent

            RoundPortrait { objectName: "avatarRoleMask"; anchors.horizontalCenter: parent.horizontalCenter; width: 220; raycastTarget: false }
            Column {
                objectName: "go角色加号"
                anchors.centerIn: parent
                spacing: 12

                RoundButton { anchors.horizontalCenter: parent.horizontalCenter; width: 140; height: 140; tone: "green"; sign: "plus"; raycastTarget: false }
                TextPro { anchors.horizontalCenter: parent.horizontalCenter; text: "择一族人"; color: Theme.good }
            }
        }
    }
    Column {
        objectName: "go角色信息"
        x: 330
        y: 40
        width: parent.width - x - 30
        spacing: 10

        TextPro { objectName: "textp名字"; fontSize: Theme.fontTitle; bold: true; wrap: false; shrinkToFit: true; width: parent.width }
        Caption { text: "轻点头像可另择他人" }
    }
    Caption { x: 330; y: 210; width: parent.width - 360; text: "择一杂工，所习之艺随之精进；每耗一点行动力，得铜币一百。" }

    Grid {
        y: 344
        columns: 3
        spacing: 14

        ArtCell { art: "礼"; marker.objectName: "go礼选中"; value.objectName: "textp礼" }
        ArtCell { art: "乐"; marker.objectName: "go乐选中"; value.objectName: "textp乐" }
        ArtCell { art: "射"; marker.objectName: "go射选中"; value.objectName: "textp射" }
        ArtCell { art: "御"; marker.objectName: "go御选中"; value.objectName: "textp御" }
        ArtCell { art: "书"; marker.objectName: "go书选中"; value.objectName: "textp书" }
        ArtCell { art: "数"; marker.objectName: "go数选中"; value.objectName: "textp数" }
    }

    SectionTitle { y: 600; text: "杂工" }
    Dropdown { objectName: "dropdown打工产业选择"; y: 676; width: parent.width; options: ["无"] }

    SectionTitle { y: 800; text: "行动力" }
    Row {
        y: 880
        spacing: 24

        RoundButton { objectName: "btnp减少行动力"; width: Theme.tapSize; sign: "minus" }
        Slider { objectName: "slider进度"; anchors.verticalCenter: parent.verticalCenter; width: 760; wholeNumbers: true }
        RoundButton { objectName: "btnp增加行动力"; width: Theme.tapSize; sign: "plus" }
    }
    TextPro { objectName: "textp消耗行动力"; y: 990; width: parent.width; horizontalAlignment: Text.AlignHCenter }

    Card {
        y: 1070
        width: parent.width
        height: 300

        Column {
            x: 36
            y: 30
            width: parent.width - 72
            spacing: 18

            TextPro { objectName: "textp目前经验"; width: parent.width; color: Theme.inkSoft }
            TextPro { objectName: "textp目标经验"; width: parent.width; bold: true; color: Theme.good }
            TextPro { objectName: "textp铜币收益"; width: parent.width; bold: true; color: Theme.wood }
        }
        // What is missing, while there is nothing to foresee.
        TextPro {
            objectName: "textp预览提示"
            anchors.centerIn: parent
            width: parent.width - 72
            horizontalAlignment: Text.AlignHCenter
            color: Theme.inkSoft
        }
    }
    // The points are shared with the market and with proposals, and a player who spent them all here found no way to
    // sell a treasure an order was waiting on.
    Caption {
        y: 1400
        x: 24
        width: parent.width - 48
        text: "行动力不只用于打工：在集市买卖珍品、向别家求亲等事也要耗用。今年若还要卖货、求亲，宜先留下几点。"
    }
}
