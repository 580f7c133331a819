import QtQuick
import Qelmara

// The steward's household affairs: the duty seats, the refugees at the gate and the trade caravan.
UITab {
    uiName: "ButlerHouseholdUI"
    anchors.fill: parent

    Column {
        width: parent.width
        spacing: 16

        // The two short cards are kept low, so that under a loaded caravan the page's foot has a band as tall as a tip,
        // where the word of a filling or a refusal rests clear of every card.
        Card {
            width: parent.width
            height: 172

            Picture { x: 20; anchors.verticalCenter: parent.verticalCenter; width: 120; height: 120; source: "butler_duties" }
            Heading { x: 160; y: 18; text: "府中岗位" }
            TextPro { objectName: "textp岗位信息"; x: 160; y: 88; width: parent.width - 480; wrap: false; shrinkToFit: true }
            ActionButton {
                objectName: "btnp一键安排空缺岗位"
                anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
                width: 280
                height: 110
                text: "按才任用"

                RedDotComponent { objectName: "reddot安排空缺岗位"; redDotId: 26204 }
            }
        }
        Card {
            width: parent.width
            height: 172

            Picture { x: 20; anchors.verticalCenter: parent.verticalCenter; width: 120; height: 120; source: "butler_refugees" }
            Heading { x: 160; y: 18; text: "流民" }
            Caption { x: 160; y: 88; width: parent.width - 560; text: "收留流民，可得一户仆家"; wrap: false; shrinkToFit: true }
            ActionButton {
                objectName: "btnp招纳流民"
                anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter }
                width: 360
                height: 110
                fontSize: Theme.fontBody
                text: "招纳流民"
            }
        }
        Card {
            width: parent.width
            height: 966

            SectionTitle { x: 24; y: 20; width: parent.width - 48; text: "商队" }
            Item {
                objectName: "go不存在商队"
                anchors.fill: parent

                Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 140; width: 420; height: 300; source: "butler_caravan" }
                TextPro {
                    y: 470
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.inkSoft
                    text: "府中尚无商运领队，商队无从启程。\n任命领队后，可载珍品往各处集市贩卖。"
                }
                ActionButton {
                    objectName: "btnp安排领队"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 640
                    width: 360
                    height: 116
                    text: "安排领队"

                    RedDotComponent { objectName: "reddot安排商队领袖"; redDotId: 26201 }
                }
            }
            Item {
                objectName: "go存在商队"
                anchors.fill: parent

                ButtonPro {
                    objectName: "btnp商运领队"
                    x: 24
                    y: 96
                    width: 150
                    height: 150

                    RoundPortrait { objectName: "avatarRoleMask"; anchors.centerIn: parent; width: 144 }
                }
                Caption { x: 190; y: 100; text: "商运领队"; wrap: false }
                Heading { objectName: "textp商运领队名字"; x: 190; y: 150; width: 300; wrap: false; shrinkToFit: true }
                Column {
                    x: 520
                    y: 96
                    spacing: 12

                    Row {
                        spacing: 12

                        TextPro { width: 150; height: 72; verticalAlignment: Text.AlignVCenter; text: "货运量"; color: Theme.inkSoft }
                        TextPro { objectName: "textp货运量"; width: 120; height: 72; verticalAlignment: Text.AlignVCenter; wrap: false }
                        RoundButton { objectName: "btnp货运安排"; width: 72; height: 72; sign: "plus" }
                    }
                    Row {
                        spacing: 12

                        TextPro { width: 150; height: 72; verticalAlignment: Text.AlignVCenter; text: "安全率"; color: Theme.inkSoft }
                        TextPro { objectName: "textp安全率"; width: 120; height: 72; verticalAlignment: Text.AlignVCenter; wrap: false }
                        RoundButton { objectName: "btnp安全安排"; width: 72; height: 72; sign: "plus" }
                    }
                }
                Card {
                    x: 24
                    y: 270
                    width: parent.width - 48
                    height: 390
                    inset: true
                    // A tip resting here would read as lying behind the goods' slots.
                    property bool keepClear: true

                    ScrollList {
                        objectName: "sv货物栏"
                        anchors { fill: parent; margins: 14 }
                        columns: 5
                        spacing: 10

                        HouseholdCaravanGoodsBox {}
                    }
                }
                Item {
                    objectName: "go未出发"
                    x: 24
                    y: 672
                    width: parent.width - 48
                    height: 274

                    TextPro { objectName: "textp已装货物"; width: parent.width; height: 50; verticalAlignment: Text.AlignVCenter; wrap: false; shrinkToFit: true; color: Theme.inkSoft }
                    TextPro { objectName: "textp前往市场"; y: 50; width: parent.width; height: 54; verticalAlignment: Text.AlignVCenter; wrap: false; shrinkToFit: true }
                    // The caravan's figure is a sale price, and a market buys a treasure it does not stock dearer.
                    TextPro { objectName: "textp本地售价"; y: 104; width: parent.width; height: 50; verticalAlignment: Text.AlignVCenter; wrap: false; shrinkToFit: true; color: Theme.inkSoft }
                    Row {
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                        spacing: 30

                        ActionButton { objectName: "btnp一键填充"; width: 320; height: 116; tone: "gold"; text: "一键填充" }
                        ActionButton {
                            objectName: "btnp出发"
                            width: 320
                            height: 116
                            text: "出发"

                            RedDotComponent { objectName: "reddot商队出发"; redDotId: 26202 }
                        }
                    }
                }
                Item {
                    objectName: "go出发中"
                    x: 24
                    y: 680
                    width: parent.width - 48
                    height: 250

                    TextPro { objectName: "textp旅途中预估收入"; width: parent.width; height: 100; verticalAlignment: Text.AlignVCenter }
                    TextPro { objectName: "textp途中货物"; y: 100; width: parent.width; height: 50; verticalAlignment: Text.AlignVCenter; wrap: false; shrinkToFit: true; color: Theme.inkSoft }
                    // What the estimate counts, since a market's fund pool and its distance seem to bear on it and do not.
                    TextPro {
                        objectName: "textp预估说明"
                        y: 150
                        width: parent.width
                        height: 90
                        verticalAlignment: Text.AlignVCenter
                        color: Theme.inkSoft
                        text: "按该集市今日售价估算，到达后照当日售价结清，不动用其资金池；商路不分远近，一律三年。"
                    }
                    Item {
                        objectName: "go损失预估"
                        y: 150
                        width: parent.width
                        height: 90

                        Picture { width: 72; height: 72; anchors.verticalCenter: parent.verticalCenter; source: "butler_danger" }
                        TextPro {
                            x: 90
                            width: parent.width - 90
                            height: parent.height
                            verticalAlignment: Text.AlignVCenter
                            color: Theme.bad
                            text: "商队超载，年末将损失标红的件数"
                        }
                    }
                }
                Item {
                    objectName: "go已到达"
                    x: 24
                    y: 680
                    width: parent.width - 48
                    height: 250

                    TextPro { objectName: "textp收入数量"; width: parent.width; height: 90; verticalAlignment: Text.AlignVCenter; color: Theme.good }
                    ActionButton {
                        objectName: "btnp获取收入"
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                        width: 360
                        height: 116
                        text: "领取收入"

                        RedDotComponent { objectName: "reddot商队获取收入"; redDotId: 26203 }
                    }
                }
            }
        }
    }
}
