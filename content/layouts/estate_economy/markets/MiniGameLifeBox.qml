import QtQuick
import Qelmara

// One life of the begging game.
Item {
    width: 64
    height: 64

    Picture { objectName: "go行动力实心"; anchors.fill: parent; source: "sign_heart"; color: Theme.vermilion }
    Picture { objectName: "go行动力空心"; anchors.fill: parent; source: "sign_heart"; color: Theme.line; opacity: 0.6 }
}
