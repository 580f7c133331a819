import QtQuick
import Qelmara

// What the player's leader may do with the person of the sheet, beside its more button.
UILink {
    component Interaction: GrayscaleComponent {
        property alias button: button
        property alias text: button.text

        width: 230
        height: Theme.tapSize

        ActionButton { id: button; anchors.fill: parent; tone: "paper"; fontSize: Theme.fontBody }
    }

    layerType: LayerType.Pop

    ButtonPro { objectName: "btnp关闭"; anchors.fill: parent; clickSoundPath: "" }
    Panel {
        objectName: "rtf查看行为"
        x: 100
        y: 400
        width: grid.width + 64
        height: grid.height + 64

        Grid {
            id: grid

            x: 32
            y: 32
            columns: 3
            spacing: 14

            // A member's own care first, so that its buttons keep their place from one person to the next; the
            // hostile ones last, away from a tap meant for another.
            Interaction { objectName: "gray服用丹药"; button.objectName: "btnp服用丹药"; text: "服用丹药" }
            Interaction { objectName: "gray装备道具"; button.objectName: "btnp装备道具"; text: "装备道具" }
            Interaction { objectName: "gray寻医问药"; button.objectName: "btnp寻医问药"; text: "寻医问药" }
            Interaction { objectName: "gray教导"; button.objectName: "btnp教导"; text: "教导" }
            Interaction { objectName: "gray赠礼"; button.objectName: "btnp赠礼"; text: "赠礼" }
            Interaction { objectName: "gray结为朋友"; button.objectName: "btnp结为朋友"; text: "结为朋友" }
            Interaction { objectName: "gray求亲"; button.objectName: "btnp求亲"; text: "求亲" }
            Interaction { objectName: "gray娃娃亲"; button.objectName: "btnp娃娃亲"; text: "定娃娃亲" }
            Interaction { objectName: "gray纳妾"; button.objectName: "btnp纳妾"; text: "纳妾" }
            Interaction { objectName: "gray纳侍"; button.objectName: "btnp纳侍"; text: "纳侍" }
            Interaction { objectName: "gray结为暗侣"; button.objectName: "btnp结为暗侣"; text: "结为暗侣" }
            Interaction { objectName: "gray分手"; button.objectName: "btnp分手"; text: "分手" }
            Interaction { objectName: "gray收养婴儿"; button.objectName: "btnp收养婴儿"; text: "收养婴儿" }
            Interaction { objectName: "gray开始独身"; button.objectName: "btnp开始独身"; text: "立誓独身" }
            Interaction { objectName: "gray结束独身"; button.objectName: "btnp结束独身"; text: "还俗成家" }
            Interaction { objectName: "gray侧室扶正"; button.objectName: "btnp侧室扶正"; text: "侧室扶正" }
            Interaction { objectName: "gray休离"; button.objectName: "btnp休离"; text: "休离" }
            Interaction { objectName: "gray滴血认亲"; button.objectName: "btnp滴血认亲"; text: "滴血认亲" }
            Interaction { objectName: "gray揭发身世"; button.objectName: "btnp揭发身世"; text: "揭发身世" }
            Interaction { objectName: "gray捉奸"; button.objectName: "btnp捉奸"; text: "捉奸" }
            Interaction { objectName: "gray犯罪调查"; button.objectName: "btnp犯罪调查"; text: "犯罪调查" }
            Interaction { objectName: "gray袭击"; button.objectName: "btnp袭击"; text: "袭击" }
            Interaction { objectName: "gray下毒"; button.objectName: "btnp下毒"; text: "下毒" }
            Interaction { objectName: "gray驱逐"; button.objectName: "btnp驱逐"; text: "驱逐" }
        }
    }
}
