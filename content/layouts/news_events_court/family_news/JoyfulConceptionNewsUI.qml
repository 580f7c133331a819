import QtQuick
import Qelmara

// The women with child this year, each of whose pregnancies may be blessed once, and the tree of every blessing made.
PaperScreen {
    title: "喜脉"
    closeButton.objectName: "btnpClose"

    CeremonyCarousel { id: carousel; stage: 320 }
    Item {
        id: progress

        y: carousel.height
        width: parent.width
        height: 186

        Caption { y: 6; text: "祈福进度" }
        Slider { objectName: "slider祈福进度"; x: 150; y: 14; width: 596; height: 40; interactable: false }
        // The count stands clear of the help medallion, whose round edge took the last figure of "999/1000".
        TextPro {
            objectName: "textp祈福进度"
            x: 760; y: 6
            width: help.x - 12 - x
            horizontalAlignment: Text.AlignRight
            wrap: false
            shrinkToFit: true
        }
        RoundButton { id: help; objectName: "btnp祈福进度说明"; x: parent.width - width; y: -10; width: 88; sign: "question" }
        // What a tap gives, and why a woman once blessed leaves the stage.
        Caption {
            y: 76
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            lineHeight: 1.2
            text: "每胎只可祈福一次，祈过者不再列于上方。\n普通祈福+1，特殊+10；满1000的那一胎降生获随机血脉。"
        }
    }
    Item {
        id: treeHead

        y: progress.y + progress.height
        width: parent.width
        height: 96

        SectionTitle { width: parent.width - 300 - Theme.gap; text: "祈福树" }
        Dropdown { id: trees; objectName: "dropdown树"; x: parent.width - width; width: 300; options: ["第1棵"] }
    }
    Item {
        id: tree

        y: treeHead.y + treeHead.height
        width: parent.width
        height: 700

        Picture { anchors.fill: parent; source: "news_tree"; mode: Picture.Stretch }
        // Before the first blessing the dropdown has no tree to offer.
        TextPro {
            visible: !trees.visible
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height + 10
            text: "树上尚无祈福之牌"
            color: Theme.inkSoft
        }
        // On the two boughs, six to each.
        ConceptionTokenBox { objectName: "goToken1"; x: 90; y: 262 }
        ConceptionTokenBox { objectName: "goToken2"; x: 230; y: 254 }
        ConceptionTokenBox { objectName: "goToken3"; x: 360; y: 272 }
        ConceptionTokenBox { objectName: "goToken4"; x: 560; y: 272 }
        ConceptionTokenBox { objectName: "goToken5"; x: 700; y: 254 }
        ConceptionTokenBox { objectName: "goToken6"; x: 840; y: 264 }
        ConceptionTokenBox { objectName: "goToken7"; x: 140; y: 414 }
        ConceptionTokenBox { objectName: "goToken8"; x: 270; y: 405 }
        ConceptionTokenBox { objectName: "goToken9"; x: 390; y: 427 }
        ConceptionTokenBox { objectName: "goToken10"; x: 540; y: 427 }
        ConceptionTokenBox { objectName: "goToken11"; x: 660; y: 405 }
        ConceptionTokenBox { objectName: "goToken12"; x: 790; y: 414 }
    }

    footer: [
        ActionButton { objectName: "btnp普通祈福"; tone: "paper"; width: 360; text: "普通祈福"; caption.text: "免费" },
        ActionButton { objectName: "btnp特殊祈福"; tone: "gold"; width: 360; text: "特殊祈福"; caption.objectName: "textp元宝祈福消耗" }
    ]
}
