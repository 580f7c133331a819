import QtQuick
import Qelmara

// The matchmaker's three candidates.
PaperScreen {
    title: "择偶"
    closeButton.objectName: "btnpClose"

    Column {
        width: parent.width
        spacing: Theme.gap

        Seed {
            objectName: "goSelectMarryBox"

            SelectMarryBox {}
        }
        TextPro { objectName: "textp保底"; width: parent.width; horizontalAlignment: Text.AlignHCenter }
    }

    footer: ActionButton { objectName: "btnp换一批"; width: 420; tone: "gold"; text: "换一批"; caption.objectName: "textp价格" }
}
