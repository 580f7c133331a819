import QtQuick
import Qelmara

UILink {
    layerType: LayerType.Pop
    blackBg: true

    Panel {
        anchors.centerIn: parent
        width: 860
        height: 320

        Heading { objectName: "textp标题"; y: 100; width: parent.width; horizontalAlignment: Text.AlignHCenter }
        ProgressBar { objectName: "slider进度条"; x: 80; y: 196; width: parent.width - 2 * x }
    }
}
