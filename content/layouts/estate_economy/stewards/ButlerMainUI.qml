import QtQuick
import Qelmara

// The steward's office: what he lays before the head of the family, in three tabs.
PaperScreen {
    title: "管家"
    closeButton.objectName: "btnpClose"

    Card {
        id: notice

        width: parent.width
        height: 156
        // Tips rest over the page's own lines rather than over what says where the player stands and goes.
        property bool keepClear: true

        // The steward in office speaks with his own face; the drawn clerk stands in while the seat is empty.
        Picture { objectName: "img管家"; x: 20; anchors.verticalCenter: parent.verticalCenter; width: 124; height: 124; source: "butler_steward" }
        RoundPortrait { objectName: "avatar管家"; x: 20; anchors.verticalCenter: parent.verticalCenter; width: 124; raycastTarget: false }
        TextPro {
            objectName: "textp管家通告"
            x: 164
            width: parent.width - x - 28
            height: parent.height
            verticalAlignment: Text.AlignVCenter
        }
    }
    Row {
        id: tabs

        y: notice.height + Theme.gap
        spacing: 12
        property bool keepClear: true

        TabButton {
            objectName: "btnp请示"
            width: 240
            text: "请示"

            RedDotComponent { objectName: "reddot请示"; redDotId: 26100 }
        }
        TabButton { objectName: "btnp子弟"; width: 240; text: "子弟" }
        TabButton {
            objectName: "btnp府务"
            width: 240
            text: "府务"

            RedDotComponent { objectName: "reddot府务"; redDotId: 26200 }
        }
    }
    Item {
        y: tabs.y + Theme.tapSize + Theme.gap
        width: parent.width
        height: parent.height - y

        ButlerRequestUI {}
        ButlerClanYouthUI {}
        ButlerHouseholdUI {}
    }
}
