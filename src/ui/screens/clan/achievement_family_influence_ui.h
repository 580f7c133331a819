#pragma once

#include "ui/framework/ui_screen.h"

namespace qelmara {

struct AchievementFamilyInfluenceUIParam {};

// The prestige achievements, which are switched off: the screen closes as soon as it is shown, and says so.
class AchievementFamilyInfluenceUI : public UIScreen<AchievementFamilyInfluenceUI> {
 private:
  void OnInit() override;
  void OnShow() override;
};

}  // namespace qelmara
