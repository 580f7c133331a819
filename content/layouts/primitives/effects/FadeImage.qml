import QtQuick
import Qelmara

// A picture that fades out sideways.
Picture {
    enum FadeMode { CenterToSides, LeftToRight }

    property int fadeMode: FadeImage.CenterToSides
    property real endAlpha: 0

    widget: "FadeImage"
    mode: Picture.Stretch
    fade: fadeMode === FadeImage.LeftToRight ? [1, endAlpha] : [endAlpha, 1, endAlpha]
}
