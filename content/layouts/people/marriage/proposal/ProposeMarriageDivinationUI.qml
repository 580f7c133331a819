import QtQuick
import Qelmara

// 纳吉: shake a stick from the tube and read it. It is left by keeping the stick.
PopupScreen {
    title: "纳吉"
    atlas: "Marry/Divination"
    closeButton.visible: false
    panelWidth: 860

    Item {
        objectName: "go未占卜"
        width: parent.width
        height: 620

        Item {
            objectName: "go占卜竹筒"
            anchors.fill: parent

            Picture { anchors.centerIn: parent; anchors.verticalCenterOffset: -60; width: 300; height: 300; source: "stick_middle" }
            Caption {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 150 }
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "诚心默祷，摇出一签，以卜此姻缘吉凶。"
            }
        }
        // Shaken while the stick is drawn.
        Picture {
            objectName: "img摇签"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -60
            width: 300
            height: 300
            source: "stick_middle"
        }
        UIVideoPlayer {
            objectName: "video占卜动画"
            clipAddress: "Assets/ABs/Video/占卜.webm"
            anchors.centerIn: parent
            width: 600
            height: 600
            loop: false
            playOnEnable: false
        }
        ActionButton {
            objectName: "btnp开始占卜"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 }
            width: 360
            text: "摇签"
        }
    }
    Column {
        objectName: "go占卜完成"
        width: parent.width
        spacing: Theme.gap

        Picture { objectName: "img占卜结果"; anchors.horizontalCenter: parent.horizontalCenter; width: 260; height: 260 }
        Heading { objectName: "textp占卜结果"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.vermilion }
        TextPro { objectName: "textp评语"; width: parent.width; horizontalAlignment: Text.AlignHCenter }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12

            Caption { text: "求亲成算"; anchors.verticalCenter: parent.verticalCenter }
            // A bad stick takes points away, and reads in the colour of a loss.
            TextPro { objectName: "textp成功点加成"; color: text.startsWith("-") ? Theme.bad : Theme.good; bold: true; fontSize: Theme.fontHeading }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.margin

            ActionButton { objectName: "btnp重卜"; width: 320; tone: "gold"; text: "重卜"; caption.objectName: "textp重卜消耗" }
            ActionButton { objectName: "btnp确定"; width: 320; text: "就此签" }
        }
    }
}
