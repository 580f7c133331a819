#pragma once

#include "ui/framework/ui_screen.h"

namespace qelmara {

// Shortcuts to the ways of earning copper.
class MoneySourceUI : public UIScreen<MoneySourceUI> {
 private:
  void OnInit() override;
  void OnShow() override;

  void LeaveFor(UIDefines screen);
  void VisitMerchant();
  void OpenNeedyIndustry();
};

}  // namespace qelmara
