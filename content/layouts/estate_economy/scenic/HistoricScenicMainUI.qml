import QtQuick
import Qelmara

// A scenic site: its level, bound industry and hidden spots on one tab, its study tours on the other.
PaperScreen {
    titleLabel.objectName: "textp标题"
    closeButton.objectName: "btnpClose"
    corner: Chip { objectName: "go占据"; height: 56; color: Theme.vermilion; text: "已占据"; label.fontSize: Theme.fontBody }

    Row {
        spacing: 12

        TabButton {
            objectName: "btnp古迹详情"
            width: 300
            text: "古迹详情"

            RedDotComponent { objectName: "reddot古迹详情" }
        }
        TabButton {
            objectName: "btnp子弟游学"
            width: 300
            text: "子弟游学"

            RedDotComponent { objectName: "reddot子弟游历" }
        }
    }
    Item {
        y: Theme.tapSize + Theme.gap
        width: parent.width
        height: parent.height - y

        HistoricScenicLevelUI {}
        HistoricScenicStudyUI {}
    }
}
