import QtQuick
import Qelmara

// The prestige achievements. The feature is switched off: the screen closes as it opens.
PopupScreen {
    component AchievementBox: ListRow { height: 120 }

    title: "威望成就"
    closeButton.objectName: "btnpClose"

    TextPro { objectName: "textp玩家家族等级"; width: parent.width; horizontalAlignment: Text.AlignHCenter }
    ScrollArea {
        objectName: "scroll列表"
        width: parent.width
        height: 600

        Column {
            width: parent.width
            spacing: Theme.gap

            Seed { objectName: "goAchievementBox"; AchievementBox {} }
        }
    }
}
