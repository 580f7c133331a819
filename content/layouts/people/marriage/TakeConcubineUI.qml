import QtQuick
import Qelmara

// The gifts that go with taking a side partner, and the roll.
PaperScreen {
    title: "纳侧室"
    closeButton.objectName: "btnpClose"
    titleLabel.objectName: "textp标题"

    Column {
        width: parent.width
        spacing: Theme.gap

        BetrothalPanel {}
    }

    footer: [
        ActionButton { objectName: "btnp纳妾"; width: 400; text: "纳妾" },
        ActionButton { objectName: "btnp纳侍"; width: 400; text: "纳侍" }
    ]
}
