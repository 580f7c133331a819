import QtQuick
import Qelmara

// The curtain of painted clouds that hides the change of year. At rest the clouds are closed; opening moves them off.
UILink {
    layerType: LayerType.Cloud
    atlas: "Main"

    Item {
        objectName: "go云"
        anchors.fill: parent
        visible: false

        // Swallows every touch while the curtain is up, so that no second year can start under it.
        Plate { anchors.fill: parent; raycastTarget: true }
        Picture { objectName: "rimg截屏"; anchors.fill: parent; mode: Picture.Stretch; visible: false }
        // Once the clouds have met, it fills the chinks between them so that no speck of the map shows.
        Plate { objectName: "img云底"; anchors.fill: parent; color: Theme.paper; visible: false }

        Item { id: left1; objectName: "rtfleft1"; anchors.centerIn: parent; width: parent.width; height: parent.height; Picture { x: -220; y: -220; width: 1040; height: 770; source: "main_cloud_left1" } }
        Item { id: left2; objectName: "rtfleft2"; anchors.centerIn: parent; width: parent.width; height: parent.height; Picture { x: -260; y: 260; width: 1040; height: 770; source: "main_cloud_left2" } }
        Item { id: left3; objectName: "rtfleft3"; anchors.centerIn: parent; width: parent.width; height: parent.height; Picture { x: -200; y: 740; width: 1040; height: 770; source: "main_cloud_left3" } }
        Item { id: left4; objectName: "rtfleft4"; anchors.centerIn: parent; width: parent.width; height: parent.height; Picture { x: -260; y: 1260; width: 1040; height: 770; source: "main_cloud_left4" } }
        Item { id: right1; objectName: "rtfright1"; anchors.centerIn: parent; width: parent.width; height: parent.height; Picture { x: 300; y: -180; width: 1040; height: 770; source: "main_cloud_right1" } }
        Item { id: right2; objectName: "rtfright2"; anchors.centerIn: parent; width: parent.width; height: parent.height; Picture { x: 340; y: 370; width: 1040; height: 770; source: "main_cloud_right2" } }
        Item { id: right3; objectName: "rtfright3"; anchors.centerIn: parent; width: parent.width; height: parent.height; Picture { x: 300; y: 870; width: 1040; height: 770; source: "main_cloud_right3" } }
        Item { id: right4; objectName: "rtfright4"; anchors.centerIn: parent; width: parent.width; height: parent.height; Picture { x: 320; y: 1370; width: 1040; height: 770; source: "main_cloud_right4" } }

        // Closing: each cloud drifts in from its side to its rest.
        TweenAnimPlayer {
            objectName: "dtAnim收缩"

            TweenAnimConfig { animType: "LocalMoveX"; target: left1; endValueFloat: -1200; isFrom: true; isRelative: true; duration: 0.7; easeType: "OutCubic" }
            TweenAnimConfig { animType: "LocalMoveX"; target: right1; endValueFloat: 1200; isFrom: true; isRelative: true; duration: 0.7; delay: 0.06; easeType: "OutCubic" }
            TweenAnimConfig { animType: "LocalMoveX"; target: left2; endValueFloat: -1200; isFrom: true; isRelative: true; duration: 0.7; delay: 0.12; easeType: "OutCubic" }
            TweenAnimConfig { animType: "LocalMoveX"; target: right2; endValueFloat: 1200; isFrom: true; isRelative: true; duration: 0.7; delay: 0.18; easeType: "OutCubic" }
            TweenAnimConfig { animType: "LocalMoveX"; target: left3; endValueFloat: -1200; isFrom: true; isRelative: true; duration: 0.7; delay: 0.24; easeType: "OutCubic" }
            TweenAnimConfig { animType: "LocalMoveX"; target: right3; endValueFloat: 1200; isFrom: true; isRelative: true; duration: 0.7; delay: 0.3; easeType: "OutCubic" }
            TweenAnimConfig { animType: "LocalMoveX"; target: left4; endValueFloat: -1200; isFrom: true; isRelative: true; duration: 0.7; delay: 0.36; easeType: "OutCubic" }
            TweenAnimConfig { animType: "LocalMoveX"; target: right4; endValueFloat: 1200; isFrom: true; isRelative: true; duration: 0.7; delay: 0.42; easeType: "OutCubic" }
        }
        // Opening: they part towards their sides.
        TweenAnimPlayer {
            objectName: "dtAnim展开"

            TweenAnimConfig { animType: "LocalMoveX"; target: left4; endValueFloat: -1200; isRelative: true; duration: 0.9; easeType: "InOutSine" }
            TweenAnimConfig { animType: "LocalMoveX"; target: right4; endValueFloat: 1200; isRelative: true; duration: 0.9; delay: 0.05; easeType: "InOutSine" }
            TweenAnimConfig { animType: "LocalMoveX"; target: left3; endValueFloat: -1200; isRelative: true; duration: 0.9; delay: 0.1; easeType: "InOutSine" }
            TweenAnimConfig { animType: "LocalMoveX"; target: right3; endValueFloat: 1200; isRelative: true; duration: 0.9; delay: 0.15; easeType: "InOutSine" }
            TweenAnimConfig { animType: "LocalMoveX"; target: left2; endValueFloat: -1200; isRelative: true; duration: 0.9; delay: 0.2; easeType: "InOutSine" }
            TweenAnimConfig { animType: "LocalMoveX"; target: right2; endValueFloat: 1200; isRelative: true; duration: 0.9; delay: 0.25; easeType: "InOutSine" }
            TweenAnimConfig { animType: "LocalMoveX"; target: left1; endValueFloat: -1200; isRelative: true; duration: 0.9; delay: 0.3; easeType: "InOutSine" }
            TweenAnimConfig { animType: "LocalMoveX"; target: right1; endValueFloat: 1200; isRelative: true; duration: 0.9; delay: 0.35; easeType: "InOutSine" }
        }
    }
}
