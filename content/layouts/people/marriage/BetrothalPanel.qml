import QtQuick
import Qelmara

// What is put up for an offer, and what it makes of the odds: money, treasures and the points, on a scale of 600.
Column {
    width: parent.width
    spacing: 14

    SectionTitle { text: "纳征" }
    Row {
        spacing: 16

        TextPro { width: 110; text: "铜币"; anchors.verticalCenter: parent.verticalCenter }
        Slider { objectName: "slider铜币聘礼"; width: 640; anchors.verticalCenter: parent.verticalCenter }
        TextPro { objectName: "textp铜币聘礼"; width: 180; bold: true; anchors.verticalCenter: parent.verticalCenter }
    }
    Row {
        spacing: 16

        TextPro { width: 110; text: "元宝"; anchors.verticalCenter: parent.verticalCenter }
        Slider { objectName: "slider元宝聘礼"; width: 640; fillColor: Theme.gold; anchors.verticalCenter: parent.verticalCenter }
        TextPro { objectName: "textp元宝聘礼"; width: 180; bold: true; anchors.verticalCenter: parent.verticalCenter }
    }
    Row {
        spacing: 12

        Caption { text: "珍品（每件献上一份）"; anchors.verticalCenter: parent.verticalCenter }
        Caption { text: "纳征加成"; anchors.verticalCenter: parent.verticalCenter }
        TextPro { objectName: "textp纳征加点"; color: Theme.good; bold: true; anchors.verticalCenter: parent.verticalCenter }
    }
    Grid {
        columns: 4
        columnSpacing: 24
        rowSpacing: 16

        Seed {
            objectName: "goItemBox"

            ItemBox {}
        }
    }
    SectionTitle { text: "成算" }
    Row {
        spacing: 20

        Slider { objectName: "slider成功率"; width: 740; interactable: false; fillColor: Theme.vermilion; trackHeight: 28; anchors.verticalCenter: parent.verticalCenter }
        TextPro { objectName: "textp成功率"; fontSize: Theme.fontHeading; bold: true; anchors.verticalCenter: parent.verticalCenter }
    }
    // What the figure over 600 means for the roll.
    Caption { objectName: "textp成算说明"; width: parent.width }
    Grid {
        columns: 2
        columnSpacing: 40
        rowSpacing: 6

        Seed {
            objectName: "goProposeMarriageBonusBox"

            ProposeMarriageBonusBox {}
        }
    }
}
