import QtQuick
import Qelmara

// A new hairstyle and new clothes for one person, and the ornaments of their bloodlines.
PaperScreen {
    title: "更衣理容"
    closeButton.objectName: "btnp取消"
    footer: [
        ActionButton { objectName: "btnp导出"; tone: "paper"; text: "导出形象" },
        ActionButton { objectName: "btnp确定"; text: "确定" }
    ]

    Column {
        width: parent.width
        spacing: 14

        Portrait { objectName: "avatarRoleDefault"; anchors.horizontalCenter: parent.horizontalCenter; width: 460 }
        RoleHaircutStepper { label: "发式"; leftButton.objectName: "btnp头发左切换种类"; rightButton.objectName: "btnp头发右切换种类"; count.objectName: "textp头发种类索引" }
        RoleHaircutStepper { label: "衣着"; leftButton.objectName: "btnp衣服左切换种类"; rightButton.objectName: "btnp衣服右切换种类"; count.objectName: "textp衣服种类索引" }

        SectionTitle { text: "额饰" }
        Flow { width: parent.width; spacing: 12; Seed { objectName: "go额头装饰Box"; RoleHaircutBloodlineBox {} } }
        SectionTitle { text: "头角" }
        Flow { width: parent.width; spacing: 12; Seed { objectName: "go头顶装饰Box"; RoleHaircutBloodlineBox {} } }
        SectionTitle { text: "尾饰" }
        Flow { width: parent.width; spacing: 12; Seed { objectName: "go背后装饰Box"; RoleHaircutBloodlineBox {} } }
    }
}
