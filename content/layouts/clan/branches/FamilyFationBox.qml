import QtQuick
import Qelmara

// One branch of the clan, folded to a line or opened in full; or the row that provides for a whole group at once.
Item {
    id: row

    // A tier of upkeep: its name and what it does to loyalty.
    component FamilyFationSupportLevelBox: Item {
        width: 178
        height: 130

        ButtonPro {
            id: tier

            objectName: "btnpClick"
            anchors.fill: parent

            Card { anchors.fill: parent; highlighted: tier.selected }
            TextPro { objectName: "textp档位名称"; y: 16; width: parent.width; horizontalAlignment: Text.AlignHCenter; bold: true }
            Caption { objectName: "textp档位忠诚加成"; y: 72; width: parent.width; horizontalAlignment: Text.AlignHCenter }
        }
    }
    component FamilyFationConsumeBox: Item {
        width: 450
        height: 56

        Plate { objectName: "go竖条"; anchors.fill: parent; color: Theme.paperDark; radius: 6 }
        TextPro { objectName: "textp名字"; x: 16; height: parent.height; width: parent.width - 32; wrap: false; shrinkToFit: true }
    }
    component AttitudeMark: Chip { anchors.horizontalCenter: parent.horizontalCenter; y: 130 }
    component FamilyFationKeyRoleBox: Item {
        width: 226
        height: 300

        Plate {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 5
            width: 140
            height: 140
            radius: 70
            color: Theme.paperDark
            borderColor: Theme.line
            borderWidth: 3

            Caption { anchors.centerIn: parent; text: "空缺" }
        }
        Item {
            objectName: "go存在角色"
            anchors.fill: parent

            ButtonPro {
                objectName: "btnp角色"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 150
                height: 150

                RoundPortrait { objectName: "avatarRoleMask"; anchors.centerIn: parent; width: 140; raycastTarget: false }
            }
            Chip { objectName: "go勾心斗角"; x: 150; y: 0; color: Theme.vermilion; text: "谋" }
            AttitudeMark { objectName: "go离心"; color: Theme.bad; text: "离心" }
            AttitudeMark { objectName: "go不满"; color: Theme.gold; text: "不满" }
            AttitudeMark { objectName: "go安分"; color: Theme.blue; text: "安分" }
            AttitudeMark { objectName: "go忠贞"; color: Theme.good; text: "忠贞" }
        }
        TextPro {
            objectName: "textp名字"
            y: 186
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            fontSize: Theme.fontSmall
            wrap: false
            shrinkToFit: true
        }
        Caption { objectName: "textp职业"; y: 230; width: parent.width; horizontalAlignment: Text.AlignHCenter; wrap: false; shrinkToFit: true }
    }
    // One tier for the whole group, and what it comes to in a year.
    component GlobalServantSupportLevelBox: Item {
        width: 178
        height: 130

        ButtonPro {
            id: click

            objectName: "btnpClick"
            anchors.fill: parent

            Card { anchors.fill: parent; highlighted: click.selected }
            TextPro { objectName: "textp档位名称"; y: 16; width: parent.width; horizontalAlignment: Text.AlignHCenter; bold: true }
            Caption {
                objectName: "textp档位消耗"
                y: 72
                width: parent.width - 16
                x: 8
                horizontalAlignment: Text.AlignHCenter
                wrap: false
                shrinkToFit: true
            }
        }
    }
    component Figure: Row {
        property alias label: caption.text

        height: 72
        spacing: 12

        Caption { id: caption; anchors.verticalCenter: parent.verticalCenter; fontSize: Theme.fontBody }
    }

    height: 180

    Card { objectName: "imgbg"; anchors.fill: parent }
    Item {
        objectName: "go未展开"
        width: parent.width
        height: 180

        // The main house's badge is its ancestral hall; an outer branch's is its farmstead, with its surname below.
        Picture {
            objectName: "go本家"
            x: 28; y: 22
            width: 124; height: 124
            source: "badge_main_house"
        }
        Item {
            objectName: "go外家"
            x: 28; y: 22
            width: 124; height: 148

            Picture { width: 124; height: 124; source: "badge_outer_house" }
            Plate {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 100
                width: 72; height: 44
                radius: 8
                color: Theme.blue

                TextPro {
                    objectName: "textp外家名称"
                    anchors.centerIn: parent
                    width: 64
                    horizontalAlignment: Text.AlignHCenter
                    fontSize: Theme.fontSmall
                    color: Theme.paperLight
                    bold: true
                    wrap: false
                    shrinkToFit: true
                }
            }
        }
        Row {
            x: 168; y: 26
            spacing: 12

            Heading { objectName: "textp势力名称" }
            Item {
                width: 40
                height: 40

                RedDotComponent { objectName: "reddot势力" }
            }
        }
        Row {
            objectName: "go简易信息"
            x: 168; y: 96
            spacing: 14

            Caption { text: "权柄"; fontSize: Theme.fontBody }
            TextPro { objectName: "textp权柄简易信息"; bold: true }
            Chip { color: Theme.gold; label.objectName: "textp权柄等级简易信息" }
            Caption { text: "人丁"; fontSize: Theme.fontBody }
            TextPro { objectName: "textp人数简易信息"; bold: true }
            Plate { objectName: "go忠诚竖条简易信息"; width: 3; height: 44; color: Theme.line }
            Caption { objectName: "go忠诚简易信息"; text: "忠诚"; fontSize: Theme.fontBody }
            TextPro { objectName: "textp忠诚简易信息"; bold: true }
        }
        ButtonPro {
            objectName: "btnp展开"
            x: parent.width - 124; y: 40
            width: 100; height: 100

            Picture { objectName: "rtf展开"; anchors.centerIn: parent; width: 56; height: 56; source: "sign_down"; color: Theme.wood }
        }
    }
    Item {
        objectName: "go已展开"
        x: 28; y: 180
        width: parent.width - 56
        height: parent.height - y - 28

        Row {
            id: authority

            height: 72
            spacing: 14

            Caption { anchors.verticalCenter: parent.verticalCenter; text: "权柄"; fontSize: Theme.fontBody }
            Slider { objectName: "slider权柄进度"; anchors.verticalCenter: parent.verticalCenter; width: 320; interactable: false; fillColor: Theme.gold }
            TextPro { objectName: "textp权柄进度"; anchors.verticalCenter: parent.verticalCenter; bold: true }
            Chip { anchors.verticalCenter: parent.verticalCenter; color: Theme.gold; label.objectName: "textp权柄等级" }
            RoundButton { objectName: "btnp权柄详情"; anchors.verticalCenter: parent.verticalCenter; width: 72; sign: "question" }
        }
        Row {
            id: people

            y: 84
            height: 72
            spacing: 14

            Caption { anchors.verticalCenter: parent.verticalCenter; text: "人丁"; fontSize: Theme.fontBody }
            TextPro { objectName: "textp人数"; anchors.verticalCenter: parent.verticalCenter; width: 140; wrap: false; shrinkToFit: true; bold: true }
            ActionButton { objectName: "btnp人数详情"; anchors.verticalCenter: parent.verticalCenter; width: 160; height: Theme.tapSize; tone: "paper"; text: "名册" }
            Caption { objectName: "textp忠诚名称"; anchors.verticalCenter: parent.verticalCenter; fontSize: Theme.fontBody }
            TextPro { objectName: "textp忠诚"; anchors.verticalCenter: parent.verticalCenter; width: 230; wrap: false; shrinkToFit: true; bold: true }
        }
        // What next year's change of loyalty is made of, so that a loss has its cause beside it.
        Caption {
            objectName: "textp忠诚缘由"
            y: 164
            width: parent.width
            height: 96
            verticalAlignment: Text.AlignVCenter
        }
        Item {
            objectName: "rtf供养"
            y: 272
            width: parent.width
            height: 210

            SectionTitle { label.objectName: "textp供养标题"; text: "供养" }
            Row {
                y: 72
                spacing: 12

                Seed { objectName: "goFamilyFationSupportLevelBox"; FamilyFationSupportLevelBox {} }
            }
        }
        Item {
            objectName: "rtf家用清单"
            y: 492
            width: parent.width
            height: 250

            Item {
                width: parent.width
                height: 64

                Picture { anchors.verticalCenter: parent.verticalCenter; width: 32; height: 32; source: "ornament_knot" }
                TextPro { objectName: "textp家用清单"; x: 44; height: parent.height; verticalAlignment: Text.AlignVCenter; fontSize: Theme.fontHeading; bold: true }
                RoundButton { objectName: "btnp家用消耗详情"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } width: 64; sign: "question" }
            }
            Grid {
                y: 76
                columns: 2
                rowSpacing: 6
                columnSpacing: 24

                Seed { objectName: "goFamilyFationConsumeBox"; FamilyFationConsumeBox {} }
            }
            Caption { objectName: "go无家用"; y: 90; fontSize: Theme.fontBody; text: "此支今年无需家用" }
        }
        // As tall as its rows and button, so that what lights it leaves room below for the words that explain it.
        Item {
            objectName: "rtf仆家消耗"
            y: 492
            width: parent.width
            height: 196

            SectionTitle { text: "仆家用度" }
            // Stops a character apart, so that one tab after the longer label and two after the shorter meet.
            TextPro { objectName: "textp职位年俸"; y: 80; tabStop: 1 }
            TextPro { objectName: "textp伙食费"; y: 136; tabStop: 1 }
            ActionButton { objectName: "btnp仆家晋升"; x: parent.width - width; y: 100; width: 280; height: Theme.tapSize; tone: "gold"; text: "晋升外家" }
        }
        Item {
            y: 752
            width: parent.width
            height: 370

            SectionTitle { text: "要人" }
            Row {
                y: 70
                spacing: 10

                Seed { objectName: "goFamilyFationKeyRoleBox"; FamilyFationKeyRoleBox {} }
            }
        }
        ActionButton { objectName: "btnp逐出"; x: parent.width - width; y: 84; width: 160; height: Theme.tapSize; tone: "red"; text: "逐出" }
    }
    Item {
        objectName: "go仆家全局"
        anchors.fill: parent

        Card { anchors.fill: parent; inset: true }
        Row {
            x: 28; y: 20
            height: 64
            spacing: 12

            Heading { objectName: "textp全局供养标题"; anchors.verticalCenter: parent.verticalCenter; color: Theme.wood }
            Caption { objectName: "textp全局供养说明"; anchors.verticalCenter: parent.verticalCenter; text: "一体供养"; fontSize: Theme.fontBody }
        }
        Row {
            x: 28; y: 96
            spacing: 12

            Seed { objectName: "goGlobalServantSupportLevelBox"; GlobalServantSupportLevelBox {} }
        }
    }
}
