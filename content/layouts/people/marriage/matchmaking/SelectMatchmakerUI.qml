import QtQuick
import Qelmara

// Whom to send to court the candidate.
PaperScreen {
    title: "择媒"
    atlas: "Marry/Matchmaker"
    closeButton.objectName: "btnpClose"

    Column {
        width: parent.width
        spacing: Theme.gap

        Seed {
            objectName: "goSelectMatchmakerBox"

            SelectMatchmakerBox {}
        }
    }
}
