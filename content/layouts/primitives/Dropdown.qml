import QtQuick
import Qelmara

// A choice among `options`.
Selectable {
    id: dropdown

    property var options: []
    property int value: 0
    readonly property Item listSeed: seed

    widget: "Dropdown"
    implicitWidth: 320
    implicitHeight: Theme.tapSize

    Plate { anchors.fill: parent; radius: 10; color: Theme.paperLight; borderColor: Theme.inkSoft; borderWidth: 2 }
    TextPro {
        anchors { fill: parent; leftMargin: 20; rightMargin: 56 }
        text: dropdown.options[dropdown.value] ?? ""
        shrinkToFit: true
        wrap: false
    }
    TextPro { x: parent.width - 48; height: parent.height; text: "▼"; fontSize: 30; color: Theme.inkSoft }

    Seed {
        id: seed

        ButtonPro {
            readonly property Item panel: panel
            readonly property Item rowSeed: rowSeed

            anchors.fill: parent
            clickSoundPath: ""

            Plate {
                id: panel

                width: dropdown.width
                height: Math.min(rows.height, 7.5 * Theme.tapSize) + 8
                radius: 10
                color: Theme.paperLight
                borderColor: Theme.ink
                borderWidth: 2

                ScrollArea {
                    anchors { fill: parent; margins: 4 }

                    Column {
                        id: rows

                        Seed {
                            id: rowSeed

                            ButtonPro {
                                id: option

                                width: dropdown.width - 8
                                height: Theme.tapSize

                                Plate { anchors.fill: parent; visible: option.selected || option.pressed; color: Theme.paperDark }
                                TextPro {
                                    anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
                                    text: option.text
                                    shrinkToFit: true
                                    wrap: false
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
