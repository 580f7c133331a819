import QtQuick
import Qelmara

// The steward's book of the year: produce, the household's needs, sales, taxes, and what is left.
PaperScreen {
    title: "年度账本"
    closeButton.objectName: "btnpClose"
    footer: Row {
        spacing: Theme.margin

        ActionButton { objectName: "btnp采买跨年"; width: 480; text: "采买并跨年"; tone: "gold" }
        ActionButton { objectName: "btnp确定"; width: 420; text: "确定" }
    }

    Card {
        id: steward

        width: parent.width
        // A longer line of the steward's, which says why the household runs short, makes the card taller.
        height: Math.max(120, stewardLine.implicitHeight + 28)

        Picture { x: 16; y: 14; width: 92; height: 92; source: "main_icon_butler" }
        TextPro { id: stewardLine; objectName: "textp提示"; x: 124; y: (parent.height - height) / 2; width: parent.width - 148; color: Theme.wood }
    }
    ScrollArea {
        objectName: "scroll账本"
        y: steward.height + Theme.gap
        width: parent.width
        height: parent.height - y - footerText.height - Theme.gap

        Column {
            width: parent.width
            spacing: 6

            ButtonPro { objectName: "btnp产出"; width: parent.width; height: Theme.tapSize; SectionTitle { y: 12; text: "本年产出" } }
            Caption { objectName: "textp产出收起"; x: 12; height: 64; text: "已收起，轻触「本年产出」展开"; fontSize: Theme.fontBody; visible: false }
            Column {
                objectName: "go产出"
                width: parent.width

                Caption { objectName: "textp产出空"; x: 12; height: 64; text: "本年田庄尚无出产"; fontSize: Theme.fontBody }
                Seed { objectName: "go产出Box"; YearLedgerBox { } }
            }
            ButtonPro { objectName: "btnp家用"; width: parent.width; height: Theme.tapSize; SectionTitle { y: 12; text: "府中家用"; note: "现有 / 所需" } }
            Caption { objectName: "textp家用收起"; x: 12; height: 64; text: "已收起，轻触「府中家用」展开"; fontSize: Theme.fontBody; visible: false }
            Column { objectName: "go家用"; width: parent.width; Seed { objectName: "go家用Box"; YearLedgerBox { } } }
            ButtonPro { objectName: "btnp售卖"; width: parent.width; height: Theme.tapSize; SectionTitle { y: 12; text: "余粮售卖"; note: "年末售出，钱来年点收" } }
            Caption { objectName: "textp售卖收起"; x: 12; height: 64; text: "已收起，轻触「余粮售卖」展开"; fontSize: Theme.fontBody; visible: false }
            Column {
                objectName: "go售卖"
                width: parent.width

                Caption { objectName: "textp售卖空"; x: 12; height: 64; text: "家中并无余粮可卖"; fontSize: Theme.fontBody }
                Seed { objectName: "go售卖Box"; YearLedgerBox { } }
            }
            ButtonPro { objectName: "btnp税收"; width: parent.width; height: Theme.tapSize; SectionTitle { y: 12; text: "税赋开支"; note: "年末从府库扣除" } }
            Caption { objectName: "textp税收收起"; x: 12; height: 64; text: "已收起，轻触「税赋开支」展开"; fontSize: Theme.fontBody; visible: false }
            Column { objectName: "go税收"; width: parent.width; Seed { objectName: "go税收Box"; YearLedgerTaxBox { } } }
        }
    }
    Card {
        id: footerText

        anchors.bottom: parent.bottom
        width: parent.width
        height: summary.height + 40
        inset: true

        TextPro { id: summary; objectName: "textp收益提示"; x: 24; y: 20; width: parent.width - 48; lineHeight: 1.4 }
        TextPro { objectName: "textp采买费用"; anchors { right: parent.right; rightMargin: 24 } y: 20; color: Theme.bad; bold: true }
    }
}
