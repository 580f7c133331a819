import QtQuick
import Qelmara

// The family's news of the year: the ceremonies that wait, and the brief of what happened.
PaperScreen {
    title: "喜讯"
    closeButton.objectName: "btnpClose"

    Row {
        spacing: 12

        TabButton {
            objectName: "btnp大事"
            width: 260
            text: "大事"

            RedDotComponent { objectName: "reddot大事"; redDotId: 17001 }
        }
        TabButton {
            objectName: "btnp近闻"
            width: 260
            text: "近闻"

            RedDotComponent { objectName: "reddot近闻"; redDotId: 17002 }
        }
    }
    Item {
        y: Theme.tapSize + Theme.gap
        width: parent.width
        height: parent.height - y

        JoyfulNewsMajorUI {}
        JoyfulNewsBriefUI {}
    }
}
