import QtQuick
import Qelmara

// One person the task concerns; a tap opens their sheet.
ButtonPro {
    objectName: "btnp交互对象"
    width: 140
    height: 140

    RoundPortrait { objectName: "avatar交互对象"; width: parent.width }
}
