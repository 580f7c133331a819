#pragma once

#include <optional>
#include <vector>

#include "base/geometry.h"
#include "ui/framework/ui_defines.h"
#include "ui/framework/ui_screen.h"

namespace qelmara {

class SummaryFamilyUI;
class SummaryMarketUI;
class SummaryHistoricScenicUI;

struct SummaryMainUIParam {
  // The tab to open on; None to let the framework's tab or the red dots choose.
  UIDefines uiDefines = UIDefines::None;
  bool openFromMainUIOverview = false;
};

// The world at a glance: clans, markets and scenic sites in three sortable tabs.
class SummaryMainUI : public UIScreen<SummaryMainUI> {
 public:
 private:
  SummaryFamilyUI* familyUI() const;
  SummaryMarketUI* marketUI() const;
  SummaryHistoricScenicUI* historicScenicUI() const;

  void OnInit() override;
  void OnShow() override;
  // A clan's page opened from the list may change its grace or standing: the rows read them again on the way back.
  void OnResume() override;
  void SwitchTab(UIDefines tab);
  void ShowTab();

  UIDefines subDefines_ = UIDefines::SummaryFamilyUI;
};

}  // namespace qelmara
