import QtQuick
import Qelmara

Picture {
    objectName: "imgIcon"
    width: 60
    height: 60
}
