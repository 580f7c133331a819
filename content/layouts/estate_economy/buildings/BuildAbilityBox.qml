import QtQuick
import Qelmara

// One art that a workshop's workers are judged by.
Item {
    width: 110
    height: 110

    ButtonPro {
        objectName: "btnp属性"
        anchors.fill: parent

        Card { anchors.fill: parent; inset: true }
        Picture { objectName: "img属性"; anchors.centerIn: parent; width: 76; height: 76 }
    }
}
