import QtQuick
import Qelmara

PaperScreen {
    title: "设置"
    closeButton.objectName: "btnpClose"

    ScrollArea {
        objectName: "scroll设置"
        anchors.fill: parent

        Column {
            width: parent.width
            spacing: 12

            SectionTitle { text: "声音" }
            SettingVolume { text: "音乐"; slider.objectName: "slider音乐"; percent.objectName: "textp音乐" }
            SettingVolume { text: "音效"; slider.objectName: "slider音效"; percent.objectName: "textp音效" }

            SectionTitle { text: "地图标注" }
            SettingSwitch { text: "世家名称"; toggle.objectName: "btnp是否显示世家名称" }
            SettingSwitch { text: "本家产业名称"; toggle.objectName: "btnp是否显示玩家产业名称" }
            SettingSwitch { text: "他家产业名称"; toggle.objectName: "btnp是否显示其他世家产业名称" }
            SettingSwitch { text: "名胜名称"; toggle.objectName: "btnp是否显示名胜名称" }
            SettingSwitch { text: "市集名称"; toggle.objectName: "btnp是否显示市场名称" }

            SectionTitle { text: "广告" }
            SettingSwitch { text: "看完广告后自动存档"; toggle.objectName: "btnp是否广告后自动存档" }
            SettingSwitch { text: "个性化广告推荐"; toggle.objectName: "btnp是否个性化广告" }

            SectionTitle { text: "会员" }
            Item {
                width: parent.width
                height: vipColumn.height + 48

                Card { anchors.fill: parent }
                Column {
                    id: vipColumn

                    x: 32
                    y: 24
                    width: parent.width - 64
                    spacing: 12

                    TextPro { objectName: "textpVIP等级"; width: parent.width }
                    Row {
                        spacing: Theme.gap

                        TextPro { objectName: "textp在线奖励"; width: vipColumn.width - 230; height: Theme.tapSize; wrap: false; shrinkToFit: true }
                        GrayscaleComponent {
                            objectName: "grayVIP奖励"
                            width: 210
                            height: Theme.tapSize

                            ActionButton { objectName: "btnpVIP奖励"; anchors.fill: parent; text: "领取"; tone: "gold"; RedDotComponent { objectName: "reddotVIP奖励"; redDotId: 24100 } }
                        }
                    }
                    GrayscaleComponent {
                        objectName: "gray提升vip等级"
                        width: 320
                        height: Theme.tapSize

                        ActionButton { objectName: "btnp提升vip等级"; anchors.fill: parent; text: "提升等级"; tone: "gold"; RedDotComponent { objectName: "reddot提升vip等级"; redDotId: 24200 } }
                    }
                    TextPro { objectName: "go奖励已领完提示"; width: parent.width; text: "会员奖励已全部领取，感谢一路相伴"; color: Theme.good }
                }
            }

            SectionTitle { text: "广告奖励" }
            Item {
                width: parent.width
                height: Theme.tapSize + 48

                Card { anchors.fill: parent }
                TextPro { objectName: "textp广告奖励"; x: 32; width: parent.width - 300; height: parent.height; wrap: false; shrinkToFit: true }
                GrayscaleComponent {
                    objectName: "gray广告奖励"
                    x: parent.width - width - 32
                    y: 24
                    width: 210
                    height: Theme.tapSize

                    ActionButton { objectName: "btnp广告奖励"; anchors.fill: parent; text: "领取"; tone: "gold"; RedDotComponent { objectName: "reddot广告奖励"; redDotId: 24300 } }
                }
            }

            SectionTitle { text: "其他" }
            Grid {
                columns: 2
                columnSpacing: Theme.gap
                rowSpacing: Theme.gap

                ActionButton { objectName: "btnpBug反馈"; width: 494; height: Theme.tapSize; text: "问题反馈"; tone: "paper"; fontSize: Theme.fontBody }
                ActionButton { objectName: "btnp异常清理"; width: 494; height: Theme.tapSize; text: "清理领地内他家建筑"; tone: "paper"; fontSize: Theme.fontBody }
                ActionButton { objectName: "btnp加入一群"; width: 494; height: Theme.tapSize; text: "加入玩家一群"; tone: "blue"; fontSize: Theme.fontBody }
                ActionButton { objectName: "btnp加入二群"; width: 494; height: Theme.tapSize; text: "加入玩家二群"; tone: "blue"; fontSize: Theme.fontBody }
            }
            Item { width: 1; height: 12 }
            ActionButton { objectName: "btnp返回主菜单"; anchors.horizontalCenter: parent.horizontalCenter; width: 600; text: "返回主菜单"; tone: "red" }
            Item { width: 1; height: 24 }
        }
    }
}
