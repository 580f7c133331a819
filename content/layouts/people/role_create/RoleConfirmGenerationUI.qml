import QtQuick
import Qelmara

// Step two of character creation: the name, where the clan begins, its colour and its generation names.
UITab {
    uiName: "RoleConfirmGenerationUI"

    Column {
        x: Theme.margin
        y: Theme.headerHeight + Theme.gap
        width: parent.width - 2 * Theme.margin
        spacing: 14

        Card {
            width: parent.width
            height: 360

            RoundPortrait { objectName: "avatarRoleMask"; x: 30; y: 30; width: 300 }
            TextPro { objectName: "textp姓名"; x: 360; y: 30; width: 380; fontSize: Theme.fontTitle; bold: true; wrap: false; shrinkToFit: true }
            TextPro { objectName: "textp年龄"; x: 760; y: 44; color: Theme.inkSoft; text: "年方十六" }
            // The numbers are what the start adds; the opening talk's birth and gift add theirs after it.
            TextPro { x: 360; y: 102; width: parent.width - 390; fontSize: Theme.fontSmall; color: Theme.inkSoft; wrap: false; shrinkToFit: true; text: "发迹之地所授，出身与本事另加" }
            Grid {
                x: 360
                y: 146
                columns: 6
                columnSpacing: 16

                RoleArtCell { art: "礼"; value.objectName: "textp礼" }
                RoleArtCell { art: "乐"; value.objectName: "textp乐" }
                RoleArtCell { art: "射"; value.objectName: "textp射" }
                RoleArtCell { art: "御"; value.objectName: "textp御" }
                RoleArtCell { art: "书"; value.objectName: "textp书" }
                RoleArtCell { art: "数"; value.objectName: "textp数" }
            }
            TextPro { objectName: "textp角色介绍"; x: 360; y: 252; width: parent.width - 390; height: 100; fontSize: Theme.fontSmall; color: Theme.inkSoft; shrinkToFit: true }
        }

        SectionTitle { text: "姓名" }
        Row {
            spacing: Theme.gap

            InputField { objectName: "input姓氏"; width: 280; height: 100; placeholder: "姓氏"; horizontalAlignment: TextInput.AlignHCenter; fontSize: Theme.fontHeading }
            InputField { objectName: "input名字"; width: 440; height: 100; placeholder: "名字"; horizontalAlignment: TextInput.AlignHCenter; fontSize: Theme.fontHeading }
            RoundButton { objectName: "btnp随机"; width: 100; sign: "refresh" }
        }

        SectionTitle { text: "发迹之地" }
        Grid {
            columns: 4
            spacing: 8

            RoleSpawnGenBox { objectName: "goRoleSpawnGenBox1" }
            RoleSpawnGenBox { objectName: "goRoleSpawnGenBox2" }
            RoleSpawnGenBox { objectName: "goRoleSpawnGenBox3" }
            RoleSpawnGenBox { objectName: "goRoleSpawnGenBox4" }
            RoleSpawnGenBox { objectName: "goRoleSpawnGenBox5" }
            RoleSpawnGenBox { objectName: "goRoleSpawnGenBox6" }
            RoleSpawnGenBox { objectName: "goRoleSpawnGenBox7" }
            RoleSpawnGenBox { objectName: "goRoleSpawnGenBox8" }
        }

        SectionTitle { text: "家族旗色" }
        Row {
            objectName: "go颜色"
            spacing: 6

            Seed { objectName: "goRoleAvatarBorderColorBox"; RoleAvatarBorderColorBox {} }
        }

        SectionTitle { text: "字辈" }
        Item {
            width: parent.width
            height: 100

            ActionButton { objectName: "btnp字辈开关"; width: 220; height: 96; tone: "paper"; text: "启用字辈" }
            Item {
                objectName: "go字辈开启"
                x: 240
                width: parent.width - 240
                height: parent.height

                TextPro { objectName: "textp字辈"; x: 10; width: parent.width - 140; height: parent.height; fontSize: Theme.fontHeading; color: Theme.wood; wrap: false; shrinkToFit: true }
                RoundButton { objectName: "btnp字辈编辑"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } sign: "edit" }
            }
        }
    }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
        spacing: Theme.margin

        ActionButton { objectName: "btnp上一步"; tone: "paper"; text: "上一步" }
        ActionButton { objectName: "btnp下一步"; text: "开启家族" }
    }
}
