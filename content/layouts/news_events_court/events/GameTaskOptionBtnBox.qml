import QtQuick
import Qelmara

// One way to go about the task. A long name widens its tab rather than shrink below the size a player reads.
TabButton { objectName: "btnp点击"; width: Math.max(260, text.length * Theme.fontBody + 40) }
