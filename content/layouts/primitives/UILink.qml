import QtQuick
import Qelmara

// The root of a screen's layout.
Item {
    // Root: the main screen and the main menu, which hide each other. Bottom: full screens. Pop: panels over them.
    // Cloud: the year's curtain, above those three. Top: notices, tips and loading, above everything.
    enum Layer { Root, Bottom, Pop, Top, Cloud }

    property string widget: "UILink"
    property int layerType: UILink.Bottom
    // Dims and blocks what lies under the screen.
    property bool blackBg: false
    // Whether touches stop here when nothing in the screen catches them.
    property bool raycastTarget: layerType === UILink.Bottom || layerType === UILink.Pop
    // The opening animation: a TweenAnimPlayer.
    property Item animPlayer
    // The folder that atlasBinder() looks in; empty for any.
    property string atlas

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
}
