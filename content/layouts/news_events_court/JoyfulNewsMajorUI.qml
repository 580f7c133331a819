import QtQuick
import Qelmara

// One row for each kind of ceremony: how many wait, the way to its screen, and the way to hold them all at once.
UITab {
    uiName: "JoyfulNewsMajorUI"
    anchors.fill: parent

    component NewsRow: ListRow {
        id: row

        property alias icon: icon.source
        property alias title: title.text
        property alias count: count
        property alias redDot: redDot
        property alias oneClick: oneClick

        width: parent.width
        height: 260

        Picture { id: icon; x: 28; anchors.verticalCenter: parent.verticalCenter; width: 150; height: 150 }
        Heading { id: title; x: 210; y: 54; fontSize: Theme.fontTitle; wrap: false }
        TextPro { id: count; x: 210; y: 142; width: 400; color: Theme.inkSoft; wrap: false }
        ActionButton { id: oneClick; x: parent.width - width - 32; anchors.verticalCenter: parent.verticalCenter; width: 250 }
        Item {
            x: 140
            y: 30
            width: 40
            height: 40

            RedDotComponent { id: redDot }
        }
    }

    Column {
        width: parent.width
        spacing: 28

        NewsRow {
            objectName: "btnp怀孕"
            icon: "news_conception"
            title: "喜脉"
            count.objectName: "textp新增喜脉"
            redDot.objectName: "reddot怀孕"
            redDot.redDotId: 17010
            oneClick.objectName: "btnp一键祈福"
            oneClick.text: "一键祈福"
        }
        NewsRow {
            objectName: "btnp添丁"
            icon: "news_birth"
            title: "添丁"
            count.objectName: "textp新增子嗣"
            redDot.objectName: "reddot添丁"
            redDot.redDotId: 17020
            oneClick.objectName: "btnp一键打葱"
            oneClick.text: "一键打葱"
        }
        NewsRow {
            objectName: "btnp抓周"
            icon: "news_fortune_pick"
            title: "抓周"
            count.objectName: "textp新增抓周"
            redDot.objectName: "reddot抓周"
            redDot.redDotId: 17040
            oneClick.objectName: "btnp一键抓周"
            oneClick.text: "一键抓周"
        }
        NewsRow {
            objectName: "btnp成年"
            icon: "news_crown"
            title: "赐冠"
            count.objectName: "textp新增成年"
            redDot.objectName: "reddot成年"
            redDot.redDotId: 17030
            oneClick.objectName: "btnp一键赐冠"
            oneClick.text: "一键赐冠"
        }
        NewsRow {
            objectName: "btnp死亡"
            icon: "news_death"
            title: "丧仪"
            count.objectName: "textp新增死亡"
            redDot.objectName: "reddot死亡"
            redDot.redDotId: 17050
            oneClick.objectName: "btnp一键埋葬"
            oneClick.text: "一键埋葬"
            oneClick.tone: "paper"
        }
    }
}
