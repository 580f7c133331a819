import QtQuick
import Qelmara

// Laid over the map while land is bought or a building is placed or moved. Touches fall through to the map.
UILink {
    layerType: LayerType.Top
    raycastTarget: false
    atlas: "Map"

    // Below the main screen's header, so that prices near the top never cover the purse, and above the bar at the
    // foot, so that none peeks out cut in the margin beside and below it.
    Item {
        objectName: "goBuyLandRoot"
        y: 286
        width: parent.width
        height: footBar.y - y
        clip: true

        Item {
            Seed { objectName: "goMapLandBuyBox"; MapLandBuyBox {} }
        }
        Item {
            Seed { objectName: "goMapChestBox"; MapChestBox {} }
        }
    }
    Item {
        objectName: "go布局"
        anchors.fill: parent

        // Laid over the building being placed or moved by code, so that tips keep off it.
        Item { objectName: "rtf预览"; property bool keepClear: true }

        UIBindWorldPos {
            objectName: "uiBWP布局"

            Row {
                objectName: "rtf布局"
                // Set by code to slide the bar toward the building when the spot above would cover a name.
                property real shift: 0
                x: -width / 2
                // High enough that the labels clear the prices on the row above.
                y: -height - 72 + shift
                spacing: 18

                RoundButton { objectName: "btnp取消"; width: 112; sign: "close"; text: "取消" }
                RoundButton { objectName: "btnp摧毁"; width: 112; tone: "red"; icon: "Map/icon_demolish"; text: "拆除" }
                RoundButton { objectName: "btnp旋转"; width: 112; icon: "Map/icon_mirror"; text: "翻转" }
                RoundButton { objectName: "btnp贮存"; width: 112; icon: "Map/icon_store"; text: "贮存" }
                RoundButton { objectName: "btnp放置"; width: 112; tone: "green"; sign: "check"; text: "放置" }
            }
        }
    }
    // The bar that ends the editing; it covers the main screen's buttons meanwhile.
    Panel {
        id: footBar

        x: 24
        y: parent.height - height - 24
        width: parent.width - 48
        height: 250
        raycastTarget: true

        TextPro {
            objectName: "textp提示"
            // Inside the frame's corner ornaments, which take its first 64 px each side.
            x: 64
            y: 30
            width: parent.width - 128
            horizontalAlignment: Text.AlignHCenter
            color: Theme.inkSoft
            wrap: false
            shrinkToFit: true
        }
        RoundButton { objectName: "btnp网格"; x: 48; y: 100; width: 104; icon: "Map/icon_grid"; text: "网格" }
        ActionButton { objectName: "btnp完成"; anchors.horizontalCenter: parent.horizontalCenter; y: 104; width: 380; text: "完成" }
    }
}
