import QtQuick
import Qelmara

// The family's dead who wait for burial, one at a time, and the graveyards of those already buried.
PaperScreen {
    title: "丧仪"
    closeButton.objectName: "btnpClose"

    CeremonyCarousel { id: carousel; stage: 400 }
    // The age and how the shown one died, as the chronicle tells it.
    TextPro {
        objectName: "textp生平"
        anchors.horizontalCenter: parent.horizontalCenter
        y: carousel.height + 4
        width: parent.width - 2 * Theme.gap
        horizontalAlignment: Text.AlignHCenter
        color: Theme.inkSoft
    }
    Row {
        id: heading

        y: carousel.height + 76
        width: parent.width

        SectionTitle { width: parent.width - graveyards.width - Theme.gap; text: "家族墓园" }
        Dropdown { id: graveyards; objectName: "dropdown墓场"; width: 300; options: ["第1墓场"] }
    }
    Item {
        id: ground

        y: heading.y + 110
        width: parent.width
        height: 680

        Picture { anchors.fill: parent; source: "news_graveyard"; mode: Picture.Stretch; opacity: 0.92 }
        // Before the first funeral the dropdown has no graveyard to offer. The words lie on a slip of paper, where the
        // first row of graves will stand, so that the painting does not swallow them.
        Plate {
            id: emptySlip

            visible: !graveyards.visible
            anchors.horizontalCenter: parent.horizontalCenter
            y: 140
            width: 560
            height: 96
            radius: 12
            color: Theme.paperLight
            borderColor: Theme.line
            borderWidth: 2
        }
        TextPro {
            visible: !graveyards.visible
            anchors.centerIn: emptySlip
            text: "墓园之中，尚无族人长眠"
            color: Theme.ink
        }
        // The rows stand on the painted terraces, the lower one apart around the walk and the burner in its middle.
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 48
            spacing: 50

            Row {
                JoyfulDeathBox { objectName: "go墓碑1" }
                JoyfulDeathBox { objectName: "go墓碑2" }
                JoyfulDeathBox { objectName: "go墓碑3" }
                JoyfulDeathBox { objectName: "go墓碑4" }
                JoyfulDeathBox { objectName: "go墓碑5" }
                JoyfulDeathBox { objectName: "go墓碑6" }
                JoyfulDeathBox { objectName: "go墓碑7" }
            }
            Row {
                JoyfulDeathBox { objectName: "go墓碑8" }
                JoyfulDeathBox { objectName: "go墓碑9" }
                JoyfulDeathBox { objectName: "go墓碑10" }
                Item { width: 144; height: 250 }
                JoyfulDeathBox { objectName: "go墓碑11" }
                JoyfulDeathBox { objectName: "go墓碑12" }
                JoyfulDeathBox { objectName: "go墓碑13" }
            }
        }
    }

    footer: [
        ActionButton { objectName: "btnp简单埋葬"; tone: "paper"; width: 360; text: "葬入族祠"; caption.text: "免费" },
        ActionButton { objectName: "btnp风光大葬"; tone: "gold"; width: 360; text: "风光大葬"; caption.objectName: "textp风光大葬消耗" }
    ]
}
