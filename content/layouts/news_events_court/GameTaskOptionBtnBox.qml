import QtQuick
import Qelmara

// One way to go about the task.
TabButton { objectName: "btnp点击"; width: 260 }
