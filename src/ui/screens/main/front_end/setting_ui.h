#pragma once

#include <functional>

#include "ui/framework/ui_screen.h"

namespace qelmara {

class ButtonPro;

// Sound, map labels, advertising, the membership rewards and the service buttons. It only reads and flips what
// the services keep.
class SettingUI : public UIScreen<SettingUI> {
 private:
  void OnInit() override;
  void OnShow() override { RefreshContent(); }

  void ToggleDisplaySetting(ButtonPro& button, std::function<bool()> get, std::function<void(bool)> set);
  void RefreshContent();
  void RefreshVipPanel();
  void RefreshAdRewardPanel();
  void TogglePersonalizedAds();
  void OnClickVipReward();
  void OnClickUpgradeVip();
  void OnClickAdReward();
  static void OnBugReportClicked();
  static void OnReturnToMainMenu();
};

}  // namespace qelmara
