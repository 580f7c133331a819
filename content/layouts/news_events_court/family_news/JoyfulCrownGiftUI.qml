import QtQuick
import Qelmara

// The coming of age: chief guests are seated, the cap is given, and the youth's schooling becomes an education.
PaperScreen {
    title: "赐冠"
    closeButton.objectName: "btnpClose"

    CeremonyCarousel { id: carousel }
    Item {
        id: gift

        y: carousel.height
        width: parent.width
        height: 250

        Item {
            objectName: "go问号"
            anchors.fill: parent

            Picture {
                id: mystery

                objectName: "rtf问号"
                anchors.centerIn: parent
                width: 220
                height: 220
                source: "news_mystery"
            }
            UIParticlePlayer { objectName: "vfx问号"; anchors.fill: mystery; effectPath: "Assets/ABs/UI/effects/PetalBurst.qml" }
            TweenAnimPlayer {
                objectName: "dtAnim问号"
                playMode: "Sequential"

                TweenAnimConfig { animType: "Scale"; target: mystery; endValueV3: [1.25, 1.25, 1]; duration: 0.25; easeType: "OutBack" }
                TweenAnimConfig { animType: "Rotate"; target: mystery; endValueV3: [0, 0, 360]; duration: 0.5; rotateMode: "FastBeyond360" }
                TweenAnimConfig { animType: "Scale"; target: mystery; endValueV3: [1, 1, 1]; duration: 0.2 }
            }
        }
        Item {
            objectName: "go教育特质"
            anchors.fill: parent

            Card {
                objectName: "rtf教育底板"
                anchors.centerIn: parent
                width: 620
                height: 150
                highlighted: true

                Caption { anchors.horizontalCenter: parent.horizontalCenter; y: 18; text: "教育特质" }
                Heading { objectName: "textp教育特质"; anchors.horizontalCenter: parent.horizontalCenter; y: 62; fontSize: Theme.fontTitle; wrap: false }
                ButtonPro { objectName: "btnp教育"; anchors.fill: parent }
            }
        }
    }
    TextPro {
        objectName: "textp结果"
        y: gift.y + gift.height
        width: parent.width
        height: 150
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    SectionTitle { id: seatsTitle; y: gift.y + gift.height + 160; text: "正宾" }
    Row {
        y: seatsTitle.y + seatsTitle.height + 12
        spacing: 24

        Seed { objectName: "goCappingCeremonyBox"; CappingCeremonyBox {} }
    }

    footer: [
        ActionButton { objectName: "btnp一键安排"; tone: "paper"; width: 300; text: "一键安排" },
        ActionButton { objectName: "btnp开始赐冠"; width: 340; text: "开始赐冠" },
        ActionButton { objectName: "btnp跳过动画"; tone: "paper"; width: 300; text: "跳过" },
        ActionButton { objectName: "btnp回溯"; tone: "gold"; width: 340; text: "回溯"; caption.objectName: "textp回溯消耗" }
    ]
}
