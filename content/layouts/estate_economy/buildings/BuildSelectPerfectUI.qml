import QtQuick
import Qelmara

// Every building of one family, a category to a tab.
PaperScreen {
    title: "产业总览"
    closeButton.objectName: "btnpClose"

    Row {
        id: tabs

        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12

        TabButton { objectName: "btnp原料"; width: 240; text: "原料"; RedDotComponent { objectName: "reddot原料" } }
        TabButton { objectName: "btnp加工"; width: 240; text: "加工"; RedDotComponent { objectName: "reddot加工" } }
        TabButton { objectName: "btnp产业"; width: 240; text: "产业"; RedDotComponent { objectName: "reddot产业" } }
        TabButton { objectName: "btnp学堂"; width: 240; text: "学堂"; RedDotComponent { objectName: "reddot学堂" } }
    }
    Caption { objectName: "textp建筑数量统计"; y: tabs.height + 18; x: 8 }
    Item {
        objectName: "rtf角色"
        y: tabs.height + 80
        width: parent.width
        height: 1322

        ScrollList {
            objectName: "sv角色"
            anchors.fill: parent
            spacing: Theme.gap

            BuildSelectBox {}
        }
        EmptyState { objectName: "go空"; anchors.centerIn: parent; text: "尚无此类建筑，可在营造中修建" }
    }

    footer: ActionButton { objectName: "btnp一键满级"; width: 520; tone: "gold"; text: "一键满级" }
}
