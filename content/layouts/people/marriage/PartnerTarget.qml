import QtQuick
import Qelmara

// The person from outside, on top of both partner pickers, with what a child of the pair could inherit.
Card {
    width: parent.width
    height: 300

    Portrait { objectName: "avatar求亲对象"; x: 24; y: 20; width: 220 }
    Row {
        x: 270
        y: 28
        spacing: 18

        Heading { objectName: "textp名字"; wrap: false }
        TextPro { objectName: "textp年龄"; anchors.bottom: parent.bottom; color: Theme.inkSoft }
    }
    TextPro { objectName: "textp说媒难度"; x: 270; y: 100 }
    // A bare minus read as nothing; the sign is the point, and a match is sure only at 600.
    Caption { x: 270; y: 236; text: "难度越低越易，成算满600方必成" }
    Caption { x: 270; y: 170; text: "子嗣可承血脉：" }
    Caption { objectName: "textp血脉提示"; x: 516; y: 170 }
    Row {
        x: 516
        y: 156
        spacing: 10

        Seed {
            objectName: "goRoleMarrySelectBloodlineBox"

            RoleMarrySelectBloodlineBox {}
        }
    }
}
