import QtQuick
import Qelmara

RoundButton {
    tone: "red"
    sign: "close"
}
