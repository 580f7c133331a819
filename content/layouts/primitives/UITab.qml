import QtQuick
import Qelmara

// The root of a tab's layout. The host's layout places it like any other component.
UILink {
    required property string uiName

    raycastTarget: false
    visible: false
}
