import QtQuick
import Qelmara

// One of the ten slots: its local game, a cloud copy alone, or nothing.
Item {
    width: 1008
    height: panel.height

    Card {
        id: panel

        width: parent.width
        height: local.visible ? 430 : cloudOnly.visible ? 300 : 250
    }
    Item {
        id: local

        objectName: "go存在本地存档"
        anchors.fill: panel

        Heading { objectName: "textp存档索引1"; x: 36; y: 28; color: Theme.wood }
        Heading { objectName: "textp家族"; x: 200; y: 28; width: 440; wrap: false; shrinkToFit: true }
        Chip { objectName: "go已备份"; x: parent.width - width - 36; y: 30; text: "云端已备份" }
        Chip { objectName: "go有云端备份"; x: parent.width - width - 36; y: 30; color: Theme.blue; text: "云端另有备份" }
        Grid {
            x: 36
            y: 96
            columns: 4
            columnSpacing: 24
            rowSpacing: 2

            Caption { width: 200; text: "族人" }
            Caption { width: 200; text: "地块" }
            Caption { width: 220; text: "铜币" }
            Caption { width: 200; text: "元宝" }
            TextPro { objectName: "textp族人"; width: 200; wrap: false; shrinkToFit: true }
            TextPro { objectName: "textp地块"; width: 200; wrap: false; shrinkToFit: true }
            TextPro { objectName: "textp铜币"; width: 220; wrap: false; shrinkToFit: true }
            TextPro { objectName: "textp元宝"; width: 200; wrap: false; shrinkToFit: true }
        }
        TextPro { objectName: "textp本机保存时间"; x: 36; y: 196; width: 620; wrap: false; shrinkToFit: true }
        TextPro { objectName: "textp版本号"; x: parent.width - width - 36; y: 196; width: 300; horizontalAlignment: Text.AlignRight; color: Theme.inkSoft; wrap: false; shrinkToFit: true }
        Item {
            x: 36
            y: 248
            width: parent.width - 72
            height: 48

            TextPro { objectName: "textp云端备份时间"; width: parent.width; color: Theme.blue; wrap: false; shrinkToFit: true }
        }
        Row {
            x: 36
            y: parent.height - height - 30
            spacing: Theme.gap

            ActionButton { objectName: "btnp读取"; width: 220; height: Theme.tapSize; text: "读取" }
            ActionButton { objectName: "btnp覆盖"; width: 220; height: Theme.tapSize; text: "覆盖"; tone: "gold" }
            ActionButton { objectName: "btnp从云端恢复"; width: 250; height: Theme.tapSize; text: "从云端恢复"; tone: "blue"; fontSize: Theme.fontBody }
            ActionButton { objectName: "btnp删除本机"; width: 220; height: Theme.tapSize; text: "删除本机"; tone: "red"; fontSize: Theme.fontBody }
        }
    }
    Item {
        id: cloudOnly

        objectName: "go仅存在云端存档"
        anchors.fill: panel

        Heading { objectName: "textp存档索引2"; x: 36; y: 28; color: Theme.wood }
        Heading { objectName: "textp云端家族"; x: 200; y: 28; width: 440; wrap: false; shrinkToFit: true }
        Chip { x: parent.width - width - 36; y: 30; color: Theme.blue; text: "仅有云端备份" }
        TextPro { objectName: "textp云端保存时间"; x: 36; y: 96; width: parent.width - 72; color: Theme.blue; wrap: false; shrinkToFit: true }
        Row {
            x: 36
            y: parent.height - height - 30
            spacing: Theme.gap

            GrayscaleComponent {
                objectName: "gray读取"
                width: 220
                height: Theme.tapSize

                ActionButton { anchors.fill: parent; text: "读取"; interactable: false }
            }
            ActionButton { objectName: "btnp覆盖2"; width: 220; height: Theme.tapSize; text: "覆盖"; tone: "gold" }
            ActionButton { objectName: "btnp从云端恢复2"; width: 250; height: Theme.tapSize; text: "从云端恢复"; tone: "blue"; fontSize: Theme.fontBody }
            GrayscaleComponent {
                objectName: "gray删除本机"
                width: 220
                height: Theme.tapSize

                ActionButton { anchors.fill: parent; text: "删除本机"; tone: "red"; fontSize: Theme.fontBody; interactable: false }
            }
        }
    }
    Item {
        objectName: "go无存档"
        anchors.fill: panel

        Heading { objectName: "textp存档索引3"; x: 36; y: 28; color: Theme.wood }
        TextPro { objectName: "textp空槽状态"; x: 36; y: 100; text: "空存档位，尚无家族在此落笔"; color: Theme.inkSoft }
        ActionButton { objectName: "btnp保存"; x: parent.width - width - 36; y: parent.height - height - 30; width: 260; height: Theme.tapSize; text: "保存" }
    }
}
