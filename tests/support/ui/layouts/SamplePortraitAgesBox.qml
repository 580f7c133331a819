import QtQuick
import Qelmara

Plate {
    width: 1080
    height: 1920
    color: Theme.paper

    Grid {
        x: 30
        y: 40
        columns: 6
        columnSpacing: 0
        rowSpacing: 24

        Seed { objectName: "goBusts"; Portrait { objectName: "avatarRole"; width: 170 } }
    }
}
