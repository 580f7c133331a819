import QtQuick
import Qelmara

// What all controls share. The engine sets `pressed`.
Item {
    enum TriggerMode { OnClick, OnPointerDown, OnPointerUp }

    property string widget: "Selectable"
    property bool raycastTarget: true
    property bool interactable: true
    property bool pressed: false
    property bool gray: false
    // Empty for a silent control.
    property string clickSoundPath: "Assets/ABs/Sound/SFX/按钮点击.mp3"
    property int triggerMode: Selectable.OnClick
    property real volumeScale: 1
}
