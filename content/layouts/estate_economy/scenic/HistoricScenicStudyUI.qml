import QtQuick
import Qelmara

// The site's study tours: its restoration and the room it makes, and the youths placed here this year.
UITab {
    uiName: "HistoricScenicStudyUI"
    anchors.fill: parent

    Card {
        id: restore

        width: parent.width
        height: 300

        Heading { x: 32; y: 24; text: "修缮" }
        RoundButton { objectName: "btnp修缮介绍"; x: 150; y: 12; width: 88; sign: "question" }
        TextPro { objectName: "textp游学容量"; x: 32; y: 116 }
        ProgressBar { objectName: "slider游学人数"; x: 32; y: 186; width: 560; height: 40 }
        GrayscaleComponent {
            objectName: "gray提升等级"
            anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
            width: 340; height: 150

            ActionButton {
                objectName: "btnp提升等级"
                anchors.fill: parent
                tone: "gold"
                text: "修缮古迹"
                caption.objectName: "textp升级消耗"

                RedDotComponent { objectName: "reddot提升等级" }
            }
        }
        Column {
            objectName: "go已满级"
            anchors { right: parent.right; rightMargin: 40; verticalCenter: parent.verticalCenter }
            spacing: 8

            Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 96; height: 96; source: "keju_passed" }
            Caption { text: "已修缮完备" }
        }
    }
    SectionTitle { y: restore.height + Theme.gap; text: "本年游学子弟" }
    Flow {
        y: restore.height + Theme.gap + 80
        width: parent.width
        spacing: 24

        Seed { objectName: "goHistoricScenicStudyBox"; HistoricScenicStudyBox {} }
    }
    Item {
        objectName: "go按钮区"
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: 480; height: 120

        ActionButton {
            objectName: "btnp游学总览"
            anchors.fill: parent
            text: "游学总览"

            RedDotComponent { objectName: "reddot游学总览" }
        }
    }
}
