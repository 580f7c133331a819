import QtQuick
import Qelmara

// A picture that code loads by address.
Picture {
    property bool notReleaseInDisable: false

    widget: "TextureLoader"
}
