import QtQuick
import Qelmara

TextPro {
    fontSize: Theme.fontHeading
    bold: true
}
