import QtQuick
import Qelmara

// One slot of a genealogy's generation characters: a character, greyed once its generation has passed, or an
// unknown slot that asks for more.
Item {
    width: 96
    height: 96

    GrayscaleComponent {
        objectName: "gray存在汉字"
        anchors.fill: parent

        Item {
            objectName: "go存在汉字"
            anchors.fill: parent

            Plate { anchors.fill: parent; radius: 48; color: Theme.paperLight; borderColor: Theme.line; borderWidth: 3 }
            TextPro { objectName: "textp字"; anchors.fill: parent; horizontalAlignment: Text.AlignHCenter; fontSize: Theme.fontHeading; bold: true }
        }
    }
    GrayscaleComponent {
        objectName: "gray不存在汉字"
        anchors.fill: parent

        Item {
            objectName: "go不存在汉字"
            anchors.fill: parent

            ButtonPro {
                objectName: "btnp不存在汉字"
                anchors.fill: parent

                Plate { anchors.fill: parent; radius: 48; color: Theme.paperDark; borderColor: Theme.inkSoft; borderWidth: 3 }
                TextPro { anchors.fill: parent; horizontalAlignment: Text.AlignHCenter; text: "？"; fontSize: Theme.fontHeading; color: Theme.inkSoft }
            }
        }
    }
}
