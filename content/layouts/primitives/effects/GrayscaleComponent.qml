import QtQuick
import Qelmara

// Greys everything in it while `gray` is set; hiding it clears that.
Item {
    property string widget: "GrayscaleComponent"
    property bool gray: false
}
