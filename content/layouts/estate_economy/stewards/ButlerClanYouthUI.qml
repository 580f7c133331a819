import QtQuick
import Qelmara

// The clan's youth in the steward's three programmes: focus training, social training and home rest.
UITab {
    uiName: "ButlerClanYouthUI"
    anchors.fill: parent

    Column {
        width: parent.width
        spacing: 10

        // The art of a seat starts at 礼 whoever is seated; its box turns to the next art at a tap, which nothing showed.
        SectionTitle { width: parent.width; text: "重点培养"; note: "点技艺一栏，可换所习" }
        Row {
            spacing: 20

            Seed { objectName: "goButlerClanImportantYouthBox"; ButlerClanImportantYouthBox {} }
        }
        Item {
            width: parent.width
            height: 96

            // Short, so that a count of scores still ends before the two buttons.
            SectionTitle { width: 290; anchors.verticalCenter: parent.verticalCenter; text: "社会历练" }
            Caption { objectName: "textp安排人数"; x: 306; anchors.verticalCenter: parent.verticalCenter; wrap: false }
            Row {
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                spacing: 12

                ActionButton { objectName: "btnp一键安排"; width: 210; height: 96; fontSize: Theme.fontBody; text: "一键安排" }
                ActionButton { objectName: "btnp一键撤销"; width: 210; height: 96; fontSize: Theme.fontBody; tone: "red"; text: "一键撤销" }
            }
        }
        // 一键安排 sends scores at once, so what a year out gives and costs is said before it is tapped; "costs nothing"
        // read as false beside a reading of all that lost more than it won.
        Caption {
            width: parent.width
            text: "无职者出门历练不付盘缠，银钱得失大抵相抵，多长才艺声望"
            shrinkToFit: true
            wrap: false
        }
        Card {
            width: parent.width
            height: 310
            inset: true

            ScrollList {
                objectName: "sv社会历练"
                anchors { fill: parent; margins: 14 }
                columns: 5
                spacing: 8

                ButlerClanOrdealYouthBox {}
            }
        }
        Item {
            width: parent.width
            height: 60

            SectionTitle { width: 380; anchors.verticalCenter: parent.verticalCenter; text: "家居静养" }
            Caption {
                x: 400
                width: parent.width - x
                anchors.verticalCenter: parent.verticalCenter
                text: "康健宜子；年费千文，每多一人加倍"
                shrinkToFit: true
                wrap: false
            }
        }
        Card {
            width: parent.width
            height: 350
            inset: true

            ScrollList {
                objectName: "sv家居静养"
                anchors { fill: parent; margins: 14 }
                columns: 5
                spacing: 8

                ButlerClanRestYouthBox {}
            }
        }
    }
}
