pragma Singleton
import QtQuick

// Every colour, size and margin that more than one layout uses.
QtObject {
    readonly property string fontFamily: "LXGW WenKai"
    readonly property int fontSmall: 34
    readonly property int fontBody: 36
    readonly property int fontHeading: 42
    readonly property int fontTitle: 52
    readonly property int fontDisplay: 76

    readonly property color paper: "#F3E9D2"
    readonly property color paperLight: "#FBF5E6"
    readonly property color paperDark: "#E2D2AE"
    readonly property color ink: "#3B2A1E"
    readonly property color inkSoft: "#7A6248"
    readonly property color line: "#C4AE84"
    readonly property color wood: "#573620"
    readonly property color green: "#3F8462"
    readonly property color blue: "#3F7396"
    readonly property color vermilion: "#B9402F"
    readonly property color gold: "#B4852E"
    readonly property color goldLight: "#F6E4A8"
    readonly property color good: "#32845B"
    readonly property color bad: "#B64E48"
    readonly property color dim: "#A0140E08"

    readonly property int tapSize: 88
    readonly property int margin: 36
    readonly property int gap: 20
    readonly property int headerHeight: 168
    readonly property int footerHeight: 168
}
