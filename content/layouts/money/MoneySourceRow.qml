import QtQuick
import Qelmara

// One way to earn copper.
ListRow {
    id: row

    property string hint

    width: parent.width
    height: 140

    Heading { x: Theme.margin; y: 14; text: row.text }
    Caption { x: Theme.margin; y: 80; text: row.hint }
    Picture { x: row.width - 88; y: 44; width: 52; height: 52; source: "sign_right"; color: Theme.green }
}
