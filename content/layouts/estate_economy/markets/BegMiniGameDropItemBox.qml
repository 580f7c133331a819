import QtQuick
import Qelmara

// One thing falling on the begging bowl.
Item {
    width: 110
    height: 110

    Picture { objectName: "img掉落物"; anchors.fill: parent }
}
