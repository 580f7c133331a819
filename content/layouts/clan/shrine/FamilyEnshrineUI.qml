import QtQuick
import Qelmara

// The ancestral shrine: worship a spirit until it manifests, and keep the Nian beast at bay.
PaperScreen {
    title: "仙灵供奉"
    closeButton.objectName: "btnpClose"

    ScrollArea {
        anchors.fill: parent

        Column {
            width: parent.width
            spacing: Theme.gap

            Row {
                spacing: 36

                EnshrineGodBox { objectName: "go灶王爷" }
                EnshrineGodBox { objectName: "go月老" }
                EnshrineGodBox { objectName: "go财神" }
            }

            Item {
                width: parent.width
                height: 430

                Card { anchors.fill: parent }
                TextPro { objectName: "textp供奉文本"; x: 32; y: 28; width: parent.width - 64; bold: true; wrap: false; shrinkToFit: true }
                ProgressBar { objectName: "slider供奉进度"; x: 32; y: 96; width: parent.width - 64; height: 44; label.objectName: "textp供奉进度" }
                TextPro { objectName: "textp每年供奉"; x: 32; y: 164; width: parent.width - 64; fontSize: Theme.fontSmall; lineHeight: 1.1 }

                Item {
                    objectName: "go未供奉"
                    x: 32
                    y: 296
                    width: parent.width - 64
                    height: 110

                    ActionButton { objectName: "btnp开始供奉"; anchors.horizontalCenter: parent.horizontalCenter; width: 400; text: "开始供奉" }
                }
                Row {
                    objectName: "go未显灵"
                    x: 32
                    y: 296
                    spacing: 24

                    ActionButton { objectName: "btnp元宝加速"; width: 300; tone: "gold"; text: "元宝加速"; caption.text: "10元宝 进度+10" }
                    ActionButton { objectName: "btnp显灵"; width: 300; text: "请神显灵" }
                    ActionButton { objectName: "btnp取消供奉"; width: 300; tone: "red"; text: "取消供奉" }
                }
                Item {
                    objectName: "go已显灵"
                    x: 32
                    y: 226
                    width: parent.width - 64
                    height: 180

                    TextPro { objectName: "textp已显灵"; width: parent.width; color: Theme.vermilion; bold: true }
                    Row {
                        y: 70
                        spacing: 24

                        ActionButton { objectName: "btnp增加显灵年限"; width: 300; tone: "gold"; text: "延长显灵"; caption.text: "观看广告 +5年" }
                        ActionButton { objectName: "btnp继续供奉"; width: 300; text: "继续供奉" }
                        ActionButton { objectName: "btnp停止供奉"; width: 300; tone: "red"; text: "停止供奉" }
                    }
                }
            }

            SectionTitle { text: "显灵加持" }
            Column {
                width: parent.width
                spacing: 12

                Seed { objectName: "goEnshrineSpecialFeatureBox"; EnshrineSpecialFeatureBox {} }
            }

            Item {
                width: parent.width
                height: 410

                Card { anchors.fill: parent }
                Picture { x: 24; y: 24; width: 180; height: 180; source: "shrine_nian" }
                Heading { x: 228; y: 30; text: "年兽灾乱" }
                // Says how the bar is answered, since until it is full the only button here summons the beast.
                Caption {
                    x: 228; y: 96; width: parent.width - 260
                    text: "灾乱每年积一分，满百之年此处换作「镇压年兽」，一按即平，不费分文；任其满条不理，来年岁首年兽降世，天下人口折损近两成。"
                    lineHeight: 1.1
                }
                ProgressBar { objectName: "slider灾乱进度"; x: 228; y: 236; width: parent.width - 260; height: 40; label.objectName: "textp灾乱进度" }
                // Across the card from 镇压年兽, so that the summons never turns up under the finger that just suppressed.
                ActionButton { objectName: "btnp激发灾乱"; x: 24; y: 298; width: 340; height: Theme.tapSize; tone: "red"; text: "唤年兽降世"; fontSize: Theme.fontBody }
                ActionButton { objectName: "btnp镇压年兽"; x: parent.width - 364; y: 298; width: 340; height: Theme.tapSize; text: "镇压年兽"; fontSize: Theme.fontBody }
            }
        }
    }
}
