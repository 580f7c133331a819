pragma Singleton
import QtQuick

// Every colour, size and margin that more than one layout uses.
QtObject {
    readonly property string fontFamily: "LXGW WenKai"
    readonly property int fontBody: 36

    readonly property color paper: "#F3E9D2"
    readonly property color paperLight: "#FBF5E6"
    readonly property color paperDark: "#E2D2AE"
    readonly property color ink: "#3B2A1E"
    readonly property color inkSoft: "#7A6248"
    readonly property color green: "#4F8F6B"
    readonly property color dim: "#A0140E08"

    readonly property int tapSize: 88
}
