import QtQuick
import Qelmara

// The roaming merchant's stall: his shelf to buy from, and the year's one sale to him.
PaperScreen {
    title: "游商"
    closeButton.objectName: "btnpClose"
    atlas: "Merchant"

    Row {
        spacing: 12

        TabButton { objectName: "btnp买入"; width: 260; text: "买货" }
        TabButton {
            objectName: "btnp卖出"
            width: 260
            text: "卖货"

            RedDotComponent { objectName: "reddot卖出"; redDotId: 25001 }
        }
    }
    Item {
        y: Theme.tapSize + Theme.gap
        width: parent.width
        height: parent.height - y

        RoamingMerchantBuyUI {}
        RoamingMerchantSoldUI {}
    }
}
