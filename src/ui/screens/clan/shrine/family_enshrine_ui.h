#pragma once

#include <array>

#include "ui/framework/ui_screen.h"

namespace qelmara {

// The ancestral shrine: choose a spirit to worship, hurry it with yuanbao, bid it manifest and ask its blessings, and
// suppress or summon the Nian beast.
class FamilyEnshrineUI : public UIScreen<FamilyEnshrineUI> {
 public:
  static const std::array<int, 3> GodIds;

 private:
  void OnGodClick(int godId);
  void OnContinueWorshipClick();
  void OnStopWorshipClick();

  void OnInit() override;
  void OnShow() override;

  void RefreshAll();
  void RefreshGodBoxes();
  void RefreshDetailTexts();
  void RefreshActionPanel();
  void RefreshSpecials();
  void RefreshNianBeast();

  void OnSpeedupClick();
  void OnManifestClick();
  void OnExtendClick();
  void OnSpecialClick(int specialId);
  void OnSummonNianClick();
  void SummonNian(bool protectMainHouse);
  void OnSuppressNianClick();
  void Rewarded();

  int selectedGodId_ = 1;
};

}  // namespace qelmara
