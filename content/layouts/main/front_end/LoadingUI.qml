import QtQuick
import Qelmara

UILink {
    layerType: LayerType.Top
    raycastTarget: true

    Picture { anchors.fill: parent; source: "backdrop_river_valley"; mode: Picture.Stretch }
    TextPro {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 170
        text: "绵绵瓜瓞　民之初生"
        fontSize: Theme.fontDisplay
        letterSpacing: 8
        bold: true
    }
    Panel {
        x: 110
        y: 1520
        width: parent.width - 2 * x
        height: 240

        ProgressBar { objectName: "slider进度条"; x: 70; y: 66; width: parent.width - 2 * x }
        TextPro { objectName: "text进度条"; y: 126; width: parent.width; horizontalAlignment: Text.AlignHCenter }
    }
}
