import QtQuick
import Qelmara

// A teacher's refresh, before and after. Registered with its widgets; nothing opens it.
PopupScreen {
    title: "延请先生"
    closeButton.objectName: "btnpClose"

    Item {
        width: parent.width
        height: 380

        Seed { objectName: "goFamilyTeacherAddBox1"; x: 40; FamilyTeacherAddBox {} }
        Picture { objectName: "go箭头"; x: (parent.width - 80) / 2; y: 150; width: 80; height: 80; source: "sign_right"; color: Theme.wood }
        Seed { objectName: "goFamilyTeacherAddBox2"; x: parent.width - 360; FamilyTeacherAddBox {} }
    }
    Caption { objectName: "textp刷新次数"; width: parent.width; horizontalAlignment: Text.AlignHCenter }

    footer: [
        ActionButton {
            objectName: "btnp铜币刷新"
            width: 320
            tone: "gold"
            text: "铜币刷新"
            caption.objectName: "textp铜币价格"
        },
        ActionButton {
            objectName: "btnp元宝刷新"
            width: 320
            tone: "green"
            text: "元宝刷新"
            caption.objectName: "textp元宝价格"
        }
    ]
}
