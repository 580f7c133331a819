import QtQuick
import Qelmara

// The wedding: pick how grand it is. The plainest costs nothing, so there is always a way on.
PaperScreen {
    title: "婚礼"
    atlas: "Marry/Tier"
    closeButton.visible: false

    Column {
        width: parent.width
        spacing: Theme.gap

        CoupleBanner {
            width: parent.width
            male.objectName: "avatarmale"
            female.objectName: "avatarfemale"
        }
        Caption { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "择一等婚礼，即刻成礼" }
        Column {
            width: parent.width
            spacing: 16

            Seed {
                objectName: "goMarryBox"

                MarryBox {}
            }
        }
    }
}
