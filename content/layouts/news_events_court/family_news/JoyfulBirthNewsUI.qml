import QtQuick
import Qelmara

// The year's newborns, one mother at a time, and the rites of their third day.
PaperScreen {
    title: "添丁"
    closeButton.objectName: "btnpClose"

    CeremonyCarousel { id: carousel; stage: 400 }
    SectionTitle { id: babiesTitle; y: carousel.height; text: "新生儿" }
    // The tips of the rites rest clear of the babies' faces.
    Row {
        id: faces
        property bool keepClear: true

        anchors.horizontalCenter: parent.horizontalCenter
        y: babiesTitle.y + babiesTitle.height + 6
        spacing: 24

        Seed { objectName: "goJoyfulBirthNewsAvatarBox"; JoyfulBirthNewsAvatarBox {} }
    }
    Row {
        id: names

        anchors.horizontalCenter: parent.horizontalCenter
        y: faces.y + 236
        spacing: 24

        Seed { objectName: "goJoyfulBirthNewsBabyBox"; JoyfulBirthNewsBabyBox {} }
    }
    Caption {
        id: rite

        y: names.y + 150
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        // One press strikes every rite left, which a count of "剩余3次" over one button does not tell.
        text: "洗三之礼：以葱轻打婴孩，每打一次，六艺之一增长一点。\n一按「打葱」，剩余各次一并打完。"
    }
    // Whose babies the count below is for: each baby keeps a count of its own.
    Caption {
        objectName: "textp打葱说明"
        y: rite.y + rite.height + 16
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
    }
    UIVideoPlayer {
        objectName: "video打葱"
        anchors.centerIn: parent
        width: 720
        height: 720
        clipAddress: "Assets/ABs/Video/打葱.webm"
        loop: false
        playOnEnable: false
    }

    footer: [
        ActionButton {
            objectName: "btnp加强"
            tone: "gold"
            width: 260
            text: "加强"
            caption.text: "本年打葱至6次"

            UIParticlePlayer { objectName: "vfx加强特效"; x: parent.width - 44; y: -48; width: 80; height: 80; effectPath: "Assets/ABs/UI/effects/Sparkle.qml" }
        },
        ActionButton { objectName: "btnp洗三剩余次数"; width: 300; text: "打葱"; caption.objectName: "textp洗三剩余次数" },
        ActionButton { objectName: "btnp赠送长命锁"; tone: "paper"; width: 320; text: "赠送长命锁" }
    ]
}
