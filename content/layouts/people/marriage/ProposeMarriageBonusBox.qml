import QtQuick
import Qelmara

// One part of the offer's points.
Row {
    width: 480
    spacing: 12

    TextPro { objectName: "textp加成原因"; width: 300; color: Theme.inkSoft }
    TextPro { objectName: "textp加成数值"; width: 160; bold: true }
}
