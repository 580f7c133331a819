import QtQuick
import Qelmara

// The merchant's shelf: each place holds one piece, priced in copper or in yuanbao.
UITab {
    uiName: "RoamingMerchantBuyUI"
    atlas: "Merchant"
    anchors.fill: parent

    Caption { objectName: "textp囊中"; width: parent.width; wrap: false; shrinkToFit: true }
    ScrollArea {
        objectName: "scroll货架"
        y: 64
        width: parent.width
        height: parent.height - y

        Grid {
            width: parent.width
            columns: 3
            columnSpacing: 30
            rowSpacing: 24

            Seed { objectName: "goMerchantBuyBox"; MerchantBuyBox {} }
        }
    }
}
