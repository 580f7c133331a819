import QtQuick
import Qelmara

// Stays over a point of the map, which code gives it, as the camera moves.
Item {
    property string widget: "UIBindWorldPos"
}
