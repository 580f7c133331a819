import QtQuick
import Qelmara

Plate {
    width: parent ? parent.width : 0
    height: 2
    color: Theme.line
}
