import QtQuick
import Qelmara

// The root of a screen's layout.
Item {
    property string widget: "UILink"
    property int layerType: LayerType.Bottom
    // Dims and blocks what lies under the screen.
    property bool blackBg: false
    // Whether touches stop here when nothing in the screen catches them.
    property bool raycastTarget: layerType === LayerType.Bottom || layerType === LayerType.Pop
    // The opening animation: a TweenAnimPlayer.
    property Item animPlayer
    // The folder that atlasBinder() looks in; empty for any.
    property string atlas

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
}
