import QtQuick
import Qelmara

// Catches touches and hands each click on to the object beneath.
Item {
    property string widget: "TouchPass"
    property bool raycastTarget: true
}
