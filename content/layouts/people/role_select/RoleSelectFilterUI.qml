import QtQuick
import Qelmara

// Eight yes-or-no conditions and a name to look for.
PopupScreen {
    component FilterRow: Item {
        property alias label: label.text
        property alias dropdown: dropdown

        width: parent.width
        height: Theme.tapSize + 8

        TextPro { id: label; height: parent.height }
        Dropdown { id: dropdown; anchors.right: parent.right; y: 4; width: 380; options: ["全部", "是", "否"] }
    }

    title: "筛选"
    closeButton.objectName: "btnpClose"
    panelWidth: 940

    ScrollArea {
        objectName: "scroll筛选条件"
        width: parent.width
        height: 1010

        Column {
            width: parent.width
            spacing: 14

            FilterRow { label: "成年"; dropdown.objectName: "dropdown成年" }
            FilterRow { label: "男子"; dropdown.objectName: "dropdown男性" }
            FilterRow { label: "身负遗传特质"; dropdown.objectName: "dropdown可遗传" }
            FilterRow { label: "承有血脉"; dropdown.objectName: "dropdown有血脉" }
            FilterRow { label: "出身世家"; dropdown.objectName: "dropdown世家" }
            FilterRow { label: "已有职事"; dropdown.objectName: "dropdown工作" }
            FilterRow { label: "已婚"; dropdown.objectName: "dropdown已婚" }
            FilterRow { label: "已收藏"; dropdown.objectName: "dropdown已收藏" }
            Item {
                width: parent.width
                height: Theme.tapSize + 8

                TextPro { height: parent.height; text: "姓名含" }
                InputField { objectName: "input名字"; anchors.right: parent.right; y: 4; width: 380; placeholder: "姓或名中的字" }
            }
        }
    }

    footer: [
        ActionButton { objectName: "btnp读取配置"; width: 250; tone: "paper"; text: "读取配置" },
        ActionButton { objectName: "btnp保存配置"; width: 250; tone: "paper"; text: "保存配置" },
        ActionButton { objectName: "btnp应用筛选"; width: 250; text: "应用筛选" }
    ]
}
