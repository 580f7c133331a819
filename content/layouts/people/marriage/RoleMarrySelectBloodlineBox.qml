import QtQuick
import Qelmara

// A bloodline that a child of the pair could inherit.
Item {
    width: 72
    height: 72

    Picture { objectName: "img血脉"; anchors.fill: parent }
}
