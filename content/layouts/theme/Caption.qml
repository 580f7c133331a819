import QtQuick
import Qelmara

// Secondary words. Whatever must be read is a TextPro.
TextPro {
    fontSize: Theme.fontSmall
    color: Theme.inkSoft
}
