/*
 * Each showing ends within OnShow, which calls Close first and then puts up the tip that the
 * feature is off.
 */
#include "ui/screens/clan/achievement_family_influence_ui.h"

#include "core/notify/notify_manager.h"
#include "views/achievement_family_influence_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(AchievementFamilyInfluenceUI);

void AchievementFamilyInfluenceUI::OnInit() {
  uiView().btnpClose.OnClick([this] { Close(); });
}

void AchievementFamilyInfluenceUI::OnShow() {
  Close();
  ShowTips("威望成就功能已关闭");
}

}  // namespace qelmara
