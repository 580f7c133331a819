import QtQuick
import Qelmara

// Steps through the styles of one part. Give the parts keys from outside.
Item {
    property alias label: label.text
    property alias leftButton: leftButton
    property alias rightButton: rightButton
    property alias count: count

    width: parent ? parent.width : 0
    height: 100

    Heading { id: label; x: 40; height: parent.height }
    RoundButton { id: leftButton; x: 260; anchors.verticalCenter: parent.verticalCenter; sign: "left" }
    Heading { id: count; x: 380; width: 250; height: parent.height; horizontalAlignment: Text.AlignHCenter }
    RoundButton { id: rightButton; x: 650; anchors.verticalCenter: parent.verticalCenter; sign: "right" }
}
