import QtQuick
import Qelmara

// An official's way towards promotion and out of office.
PopupScreen {
    title: "官员"
    closeButton.objectName: "btnpClose"

    Item {
        width: parent.width
        height: 220

        RoundPortrait { objectName: "avatarRoleMask"; width: 200 }
        Heading { objectName: "textp姓名"; x: 230; y: 20; width: parent.width - x; wrap: false; shrinkToFit: true }
        TextPro { objectName: "textp官职"; x: 230; y: 96; width: parent.width - x; color: Theme.blue; wrap: false; shrinkToFit: true }
    }
    Item {
        width: parent.width
        height: 120

        Caption { objectName: "textp升迁进度1"; width: parent.width / 2 }
        Caption { objectName: "textp升迁进度2"; x: parent.width / 2; width: parent.width / 2; horizontalAlignment: Text.AlignRight }
        ProgressBar { objectName: "slider升迁进度"; y: 56; width: parent.width; height: 44 }
    }
    Caption { objectName: "textp打点次数"; width: parent.width; horizontalAlignment: Text.AlignHCenter }

    footer: [
        ActionButton {
            objectName: "btnp辞官"
            width: 300
            tone: "red"
            text: "辞官"
        },
        ActionButton {
            objectName: "btnp打点"
            width: 360
            tone: "gold"
            text: "打点"
            caption.objectName: "textp打点消耗"

            RedDotComponent { objectName: "reddot打点" }
        }
    ]
}
