import QtQuick
import Qelmara

// The kinds of building the estate can raise, one category at a time.
PaperScreen {
    title: "营造"
    closeButton.objectName: "btnp关闭"
    atlas: "Tile/Palette/Build"

    Row {
        id: tabs

        spacing: 8

        TabButton { objectName: "btnp经营"; text: "经营"; width: 161 }
        TabButton { objectName: "btnp原料"; text: "原料"; width: 161 }
        TabButton { objectName: "btnp加工"; text: "加工"; width: 161 }
        TabButton { objectName: "btnp学堂"; text: "学堂"; width: 161 }
        TabButton { objectName: "btnp自然"; text: "自然"; width: 161 }
        TabButton { objectName: "btnp基建"; text: "基建"; width: 161 }
    }
    EmptyState {
        objectName: "go空"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 400
        text: "此类营造，尚无可选"
    }
    ScrollArea {
        objectName: "scroll建筑"
        y: tabs.height + Theme.gap
        width: parent.width
        height: parent.height - y

        Column {
            width: parent.width
            spacing: Theme.gap

            Seed { objectName: "goBuildBuildingBox"; BuildBuildingBox {} }
        }
    }
}
