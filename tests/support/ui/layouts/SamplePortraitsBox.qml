import QtQuick
import Qelmara

Plate {
    width: 1080
    height: 1920
    color: Theme.paper

    Grid {
        y: 20
        columns: 8
        rowSpacing: 36

        Seed { objectName: "goBusts"; Portrait { objectName: "avatarRole"; width: 135 } }
    }
    Grid {
        x: 8
        y: 1620
        columns: 8
        spacing: 14

        Seed { objectName: "goFaces"; RoundPortrait { objectName: "avatarRoleMask"; width: 120 } }
    }
}
