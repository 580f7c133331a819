import QtQuick
import Qelmara

// One family school: the teachers who pass on its art, this year's students, and its next level.
PaperScreen {
    titleLabel.objectName: "textp建筑名称"
    closeButton.objectName: "btnpClose"

    Column {
        width: parent.width
        spacing: Theme.gap

        Card {
            width: parent.width
            height: 216

            Heading { objectName: "textp建筑等级"; x: 36; y: 20 }
            TextPro { objectName: "textp传授经验"; x: 36; y: 92; width: parent.width - 72; wrap: false; shrinkToFit: true }
            // Why the year's teaching is what it is, and what a tap can change.
            Caption { objectName: "textp授业提示"; x: 36; y: 154; width: parent.width - 72; wrap: false; shrinkToFit: true }
            Row {
                anchors { right: parent.right; rightMargin: 24; top: parent.top; topMargin: 16 }
                spacing: 8

                TextPro { objectName: "textp逃学率"; height: 96; verticalAlignment: Text.AlignVCenter; color: Theme.bad }
                RoundButton { objectName: "btnp逃学率介绍"; width: 96; sign: "question" }
            }
        }
        Item {
            width: parent.width
            height: 64

            SectionTitle { width: parent.width - 220; text: "师资"; anchors.verticalCenter: parent.verticalCenter }
            Caption { objectName: "textp师资席位"; anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter } }
        }
        Row {
            spacing: 24

            Seed { objectName: "goSchoolTeacherBox"; SchoolTeacherBox {} }
        }
        Item {
            width: parent.width
            height: 80

            SectionTitle { width: parent.width - 320; text: "学生"; anchors.verticalCenter: parent.verticalCenter }
            Row {
                anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
                spacing: 12

                Caption { objectName: "textp学生席位"; height: 96; verticalAlignment: Text.AlignVCenter }
                RoundButton { objectName: "btnp入学介绍"; width: 96; sign: "question" }
            }
        }
        Grid {
            columns: 3
            spacing: 16

            Seed { objectName: "goSchoolStudentBox"; SchoolStudentBox {} }
        }
    }

    footer: Item {
        width: 1008
        height: 120

        Item {
            objectName: "go待升级"
            anchors.fill: parent

            TextPro {
                objectName: "textp升级提示2"
                width: 520; height: parent.height
                verticalAlignment: Text.AlignVCenter
                lineHeight: 1.1
                shrinkToFit: true
            }
            ActionButton {
                objectName: "btnp升级学堂"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 460; height: 116
                text: "升级学堂"
                caption.objectName: "textp升级提示"

                RedDotComponent { objectName: "reddot升级学堂红点" }
            }
        }
        Item {
            objectName: "go已满级"
            anchors.fill: parent

            Heading { anchors.centerIn: parent; text: "学堂已至最高等级"; color: Theme.inkSoft }
        }
    }
}
