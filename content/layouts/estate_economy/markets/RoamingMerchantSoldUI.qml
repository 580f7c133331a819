import QtQuick
import Qelmara

// The year's one sale to the merchant: a negotiator, up to six goods, and as much haggling as the tokens allow.
UITab {
    uiName: "RoamingMerchantSoldUI"
    atlas: "Merchant"
    anchors.fill: parent

    Card {
        width: parent.width
        height: 290

        Item {
            x: 24; y: 24
            width: 200; height: 240

            Portrait { objectName: "avatarRoleMask"; anchors.horizontalCenter: parent.horizontalCenter; width: 200; raycastTarget: false }
            Picture { objectName: "go问号"; anchors.centerIn: parent; width: 120; height: 120; source: "sign_question"; color: Theme.inkSoft }
        }
        Caption { x: 250; y: 28; text: "主事" }
        TextPro { objectName: "textp委派主事"; x: 250; y: 70; width: 420; fontSize: Theme.fontHeading; bold: true; wrap: false; shrinkToFit: true }
        TextPro { objectName: "textp数"; x: 250; y: 130; width: 200 }
        TextPro { objectName: "textp通商能力"; x: 250; y: 186; width: 420 }
        ActionButton { objectName: "btnp切换角色"; x: parent.width - width - 28; y: 28; width: 260; tone: "paper"; text: "委派主事" }
        RoundButton { objectName: "btnp规则"; x: parent.width - 124; y: 166; width: 96; sign: "question" }
    }
    SectionTitle { y: 306; text: "装配货物" }
    Grid {
        y: 380
        width: parent.width
        columns: 3
        columnSpacing: 30
        rowSpacing: 20

        Seed { objectName: "goFamilyTradeGoodsBox"; FamilyTradeGoodsBox {} }
    }
    SectionTitle { y: 950; text: "和气玉牌" }
    Row {
        y: 1010
        spacing: 54

        Seed { objectName: "goFamilyTradeTokenBox"; FamilyTradeTokenBox {} }
    }
    Column {
        y: 1320
        width: parent.width
        spacing: 12

        TextPro { objectName: "textp试探结果"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.inkSoft; lineHeight: 1.1 }
        TextPro { objectName: "textp当前收益"; width: parent.width; horizontalAlignment: Text.AlignHCenter; fontSize: Theme.fontHeading; bold: true }
        TextPro { objectName: "textp下次交易时间"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.bad }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: Theme.gap

        ActionButton {
            objectName: "btnp开始交易"
            width: 520
            text: "开始交易"

            RedDotComponent { objectName: "reddot开始交易" }
        }
        ActionButton { objectName: "btnp议价试探"; width: 420; tone: "gold"; text: "议价试探" }
        ActionButton { objectName: "btnp见好就收"; width: 420; text: "见好就收" }
        ActionButton { objectName: "btnp交易完成"; width: 520; tone: "paper"; text: "交易完成" }
    }
}
