import QtQuick
import Qelmara

// Step one of character creation: the face, part by part.
UITab {
    uiName: "RoleAvatarGenerationUI"

    // The preview, with the sex on the left and the whole face's actions on the right.
    Portrait { objectName: "avatarRoleMask"; anchors.horizontalCenter: parent.horizontalCenter; y: Theme.headerHeight + 8; width: 500 }
    Column {
        x: Theme.margin
        y: Theme.headerHeight + 40
        spacing: 44

        RoundButton { objectName: "btnp男"; width: 120; sign: "male"; text: "男" }
        RoundButton { objectName: "btnp女"; width: 120; sign: "female"; text: "女" }
    }
    Column {
        anchors { right: parent.right; rightMargin: Theme.margin }
        y: Theme.headerHeight + 40
        spacing: 44

        RoundButton { objectName: "btnp整体随机"; width: 120; sign: "refresh"; text: "随机" }
        RoundButton { objectName: "btnp导入"; width: 120; sign: "down"; text: "导入" }
        RoundButton { objectName: "btnp导出"; width: 120; sign: "up"; text: "导出" }
    }

    Row {
        x: Theme.margin
        y: 780
        spacing: 0

        TabButton { objectName: "btnp肤色"; width: 144; text: "肤色" }
        TabButton { objectName: "btnp头发"; width: 144; text: "头发" }
        TabButton { objectName: "btnp眉毛"; width: 144; text: "眉毛" }
        TabButton { objectName: "btnp眼睛"; width: 144; text: "眼睛" }
        TabButton { objectName: "btnp鼻子"; width: 144; text: "鼻子" }
        TabButton { objectName: "btnp嘴巴"; width: 144; text: "嘴巴" }
        TabButton { objectName: "btnp服装"; width: 144; text: "服装" }
    }
    Card {
        id: card

        x: Theme.margin
        y: 868
        width: parent.width - 2 * Theme.margin
        // Of one height for every part, so that the controls stay where the thumb left them.
        height: 880

        Heading { objectName: "textp参数调整"; x: 36; y: 22; height: 72 }
        Row {
            anchors { right: parent.right; rightMargin: 28 }
            y: 18
            spacing: 16

            ActionButton { objectName: "btnp参数随机"; width: 170; height: 84; tone: "paper"; text: "随机" }
            ActionButton { objectName: "btnp参数重置"; width: 170; height: 84; tone: "paper"; text: "重置" }
        }

        Column {
            objectName: "canvasGroup基本参数区"
            x: 36
            y: 104
            width: parent.width - 72
            spacing: 10

            Item {
                objectName: "go种类"
                width: parent.width
                height: 88

                RoundButton { objectName: "btnp左切换种类"; anchors.verticalCenter: parent.verticalCenter; x: 150; sign: "left" }
                Heading { objectName: "textp种类索引"; anchors.centerIn: parent; text: "1/1" }
                RoundButton { objectName: "btnp右切换种类"; anchors.verticalCenter: parent.verticalCenter; x: parent.width - 246; sign: "right" }
            }
            Item {
                objectName: "go颜色"
                width: parent.width
                height: 204

                Grid {
                    columns: 6
                    spacing: 12

                    RoleAvatarGenColorBox { objectName: "goRoleAvatarGenColorBox1" }
                    RoleAvatarGenColorBox { objectName: "goRoleAvatarGenColorBox2" }
                    RoleAvatarGenColorBox { objectName: "goRoleAvatarGenColorBox3" }
                    RoleAvatarGenColorBox { objectName: "goRoleAvatarGenColorBox4" }
                    RoleAvatarGenColorBox { objectName: "goRoleAvatarGenColorBox5" }
                    RoleAvatarGenColorBox { objectName: "goRoleAvatarGenColorBox6" }
                    RoleAvatarGenColorBox { objectName: "goRoleAvatarGenColorBox7" }
                    RoleAvatarGenColorBox { objectName: "goRoleAvatarGenColorBox8" }
                    RoleAvatarGenColorBox { objectName: "goRoleAvatarGenColorBox9" }
                    RoleAvatarGenColorBox { objectName: "goRoleAvatarGenColorBox10" }
                    RoleAvatarGenColorBox { objectName: "goRoleAvatarGenColorBox11" }
                    RoleAvatarGenColorBox { objectName: "goRoleAvatarGenColorBox12" }
                }
                Column {
                    anchors.right: parent.right
                    spacing: 12

                    GrayscaleComponent {
                        objectName: "gray调色盘"
                        width: 220
                        height: 96

                        ActionButton { objectName: "btnp调色盘"; anchors.fill: parent; tone: "blue"; text: "调色" }
                    }
                    ActionButton { objectName: "btnp颜色同色"; width: 220; height: 96; tone: "paper"; text: "眉发同色" }
                }
            }
            RoleAdjustRow { objectName: "go大小"; label: "大小"; slider.objectName: "slider大小"; value.objectName: "textp大小参数" }
            RoleAdjustRow { objectName: "go高度"; label: "高低"; slider.objectName: "slider高度"; value.objectName: "textp高度参数" }
            RoleAdjustRow { objectName: "go间距"; label: "间距"; slider.objectName: "slider间距"; value.objectName: "textp间距参数" }
            RoleAdjustRow { objectName: "go角度"; label: "角度"; slider.objectName: "slider角度"; value.objectName: "textp角度参数" }
        }

        // The palette takes the place of the controls while it is open.
        Item {
            objectName: "canvasGroup专业调色盘"
            x: 36
            y: 104
            width: parent.width - 72
            height: parent.height - y - 30

            Plate { objectName: "img调色盘颜色"; width: 180; height: 180; radius: 90; color: "white"; borderColor: Theme.ink; borderWidth: 4 }
            Caption { x: 210; y: 20; width: parent.width - 210; text: "拖动滑条或填写数值调出新色，保存后存入此色块。" }
            Column {
                y: 210
                width: parent.width
                spacing: 18

                RolePaletteRow { label: "色相"; slider.objectName: "sliderH"; input.objectName: "inputH" }
                RolePaletteRow { label: "饱和"; slider.objectName: "sliderS"; input.objectName: "inputS" }
                RolePaletteRow { label: "明暗"; slider.objectName: "sliderL"; input.objectName: "inputL" }
            }
            Row {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                spacing: Theme.margin

                ActionButton { objectName: "btnp调色盘返回"; width: 260; tone: "paper"; text: "返回" }
                ActionButton { objectName: "btnp调色盘保存"; width: 260; text: "保存" }
            }
        }
    }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
        spacing: Theme.margin

        ActionButton { objectName: "btnp上一步"; tone: "paper"; text: "返回" }
        ActionButton { objectName: "btnp下一步"; text: "下一步" }
    }
}
