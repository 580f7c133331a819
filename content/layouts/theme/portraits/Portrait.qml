import QtQuick
import Qelmara

// A person's head and shoulders, without a background, in the proportion 512 × 600. From code: Fill(roleId).
Picture {
    property bool round: false

    widget: "AvatarGraphic"
    width: 256
    height: width * 600 / 512
}
