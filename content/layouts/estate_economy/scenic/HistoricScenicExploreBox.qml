import QtQuick
import Qelmara

// A hidden spot in the picture: three specks of light that give a reward when tapped.
Item {
    width: 120
    height: 120

    ButtonPro {
        objectName: "btnpClick"
        anchors.fill: parent

        Picture { objectName: "rtf光点1"; x: 14; y: 14; width: 72; height: 72; source: "scenic_glint" }
        Picture { objectName: "rtf光点2"; x: 52; y: 40; width: 52; height: 52; source: "scenic_glint" }
        Picture { objectName: "rtf光点3"; x: 26; y: 62; width: 40; height: 40; source: "scenic_glint" }
    }
}
