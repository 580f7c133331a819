import QtQuick
import Qelmara

// One of each primitive.
Plate {
    component KeyBox: ButtonPro {
        id: key

        width: 220
        height: 88

        Plate { anchors.fill: parent; radius: 12; color: key.selected ? Theme.green : Theme.paperDark }
        TextPro { objectName: "textpLabel"; anchors.centerIn: parent; text: key.text }
    }

    anchors.fill: parent
    color: Theme.paper

    Column {
        x: 40
        y: 40
        spacing: 20

        TextPro { objectName: "textp正文"; width: 720 }
        TextPro { text: "描边的标题"; fontSize: 64; bold: true; color: "white"; outlineWidth: 4; letterSpacing: 12 }
        TextPro { objectName: "textpFitted"; width: 300; shrinkToFit: true; text: "太长的文字会自己缩小" }
        Row {
            objectName: "rtfKeys"
            spacing: 10

            KeyBox { objectName: "goFirst"; text: "确定" }
            Seed { objectName: "goKeys"; KeyBox {} }
        }
        Row {
            spacing: 20

            Picture { objectName: "imgPlain"; width: 120; height: 120 }
            Picture { objectName: "imgSliced"; width: 240; height: 120; mode: Picture.Sliced; slice: 24 }
            TiledRawImage { objectName: "imgTiled"; width: 150; height: 120; tileSize: Qt.size(60, 60) }
            Picture { objectName: "imgPie"; width: 120; height: 120; fillFrom: Picture.Clockwise; fillAmount: 0.7 }
            FadeImage { objectName: "imgFaded"; width: 120; height: 120 }
            GrayscaleComponent {
                objectName: "gray"
                width: 120
                height: 120

                TextureLoader { objectName: "tex"; anchors.fill: parent }
            }
        }
        Row {
            spacing: 20

            Slider { objectName: "slider"; maxValue: 10; wholeNumbers: true; value: 3 }
            Toggle { objectName: "toggle"; text: "音效"; isOn: true }
            Dropdown { objectName: "dropdown"; width: 280; options: ["士", "农", "工", "商"] }
        }
        InputField { objectName: "input"; placeholder: "请输入姓名"; characterLimit: 2 }
        Row {
            spacing: 20

            ScrollList {
                objectName: "svRows"
                width: 480
                height: 600
                spacing: 12

                ButtonPro {
                    objectName: "btnpRow"
                    height: 88

                    Plate { anchors.fill: parent; color: Theme.paperDark }
                    TextPro { objectName: "textpName"; anchors.centerIn: parent }
                }
            }
            ScrollArea {
                objectName: "scroll"
                width: 480
                height: 600

                Column {
                    spacing: 12

                    Seed { objectName: "goTall"; KeyBox {} }
                }
            }
        }
    }
    Item {
        objectName: "goSmooth"

        Behavior on x { NumberAnimation { duration: 1000 } }
    }
    Flipbook { objectName: "anim"; frames: ["", "", ""]; frameRate: 10; loop: false; playOnEnable: false }
    Joystick { objectName: "joystick"; x: 700; y: 1620; width: 360; height: 280 }
    ButtonPro { objectName: "btnpOverlay"; visible: false; anchors.fill: parent; enableTouchPass: true }
}
