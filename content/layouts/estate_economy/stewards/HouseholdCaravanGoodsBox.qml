import QtQuick
import Qelmara

// One slot of the caravan's shelf, or one piece of the cargo on the road.
Item {
    height: 176

    Card { anchors.fill: parent }
    ButtonPro {
        objectName: "btnp道具"
        anchors { fill: parent; margins: 12 }

        Picture { objectName: "img道具"; anchors.centerIn: parent; width: 130; height: 130 }
    }
    ButtonPro {
        objectName: "btnp填充"
        anchors { fill: parent; margins: 12 }

        Picture { anchors.centerIn: parent; width: 80; height: 80; source: "sign_plus"; color: Theme.line }
    }
    // A piece that an open order still needs, so that the one to take off is found among a row of its kind.
    Chip { objectName: "go订单"; x: 8; y: parent.height - height - 8; color: Theme.vermilion; text: "订" }
    RoundButton { objectName: "btnp撤销"; x: parent.width - 64; y: -4; width: 64; height: 64; tone: "red"; sign: "minus" }
    Item {
        objectName: "go危险"
        anchors.fill: parent

        Plate { anchors.fill: parent; color: "#40B9402F"; radius: 10 }
        Picture { x: 6; y: 6; width: 56; height: 56; source: "butler_danger" }
    }
}
