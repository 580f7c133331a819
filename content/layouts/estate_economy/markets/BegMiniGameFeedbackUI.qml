import QtQuick
import Qelmara

// How a begging game went, and what it won.
PopupScreen {
    title: "讨讨乐"
    closeButton.visible: false

    Column {
        width: parent.width
        spacing: Theme.gap

        Item {
            width: parent.width
            height: 120

            Caption { x: 0; y: 38; text: "评价" }
            TextPro { objectName: "textprating"; x: 120; width: 300; height: parent.height; verticalAlignment: Text.AlignVCenter; fontSize: Theme.fontDisplay; bold: true }
            RoundButton { objectName: "btnp提示"; x: 440; y: 16; width: 88; sign: "question" }
        }
        Card {
            width: parent.width
            height: 330

            Picture { x: 30; y: 30; width: 72; height: 72; source: "MiniGame/铜币" }
            TextPro { objectName: "textp铜币"; x: 124; y: 40; width: parent.width - 150; fontSize: Theme.fontHeading }
            Picture { x: 26; y: 124; width: 84; height: 72; source: "MiniGame/元宝" }
            TextPro { objectName: "textp元宝"; x: 124; y: 136; width: parent.width - 150; fontSize: Theme.fontHeading }
            Picture { x: 34; y: 224; width: 64; height: 64; source: "sign_heart"; color: Theme.vermilion }
            TextPro { objectName: "textp行动力"; x: 124; y: 228; width: parent.width - 150 }
        }
        Caption { text: "往日最佳" }
        TextPro { objectName: "textp历史最高"; width: parent.width }
    }

    footer: ActionButton { objectName: "btnp结束游戏"; width: 420; text: "收下彩头" }
}
