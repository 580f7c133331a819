import QtQuick
import Qelmara

UILink {
    UITab { uiName: "SummaryFamilyUI" }
    Item {
        UITab { uiName: "summarymarketui" }
    }
}
