/*
 * Hosts the family, market and scenic pages as child screens and keeps the chosen one in
 * subDefines_. OnShow settles which tab to open, SwitchTab changes it on a click, and both end in
 * ShowTab, which brings the buttons and the child pages in line with subDefines_. Coming back from
 * another screen refreshes the family page alone.
 */
#include "ui/screens/estate_economy/summary/summary_main_ui.h"

#include "ui/framework/red_dot/red_dot_define.h"
#include "ui/framework/red_dot/red_dot_manager.h"
#include "ui/framework/red_dot/red_dot_point.h"
#include "ui/screens/estate_economy/summary/summary_family_ui.h"
#include "ui/screens/estate_economy/summary/summary_historic_scenic_ui.h"
#include "ui/screens/estate_economy/summary/summary_market_ui.h"
#include "views/summary_main_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(SummaryMainUI);

namespace {

// A dot that isn't registered counts as unlit.
bool IsLit(int id) {
  const RedDotPoint* dot = RedDotManager::Instance().GetDot(id);
  return dot != nullptr && dot->state();
}

// Guards the choice of tab, so that None or a screen which isn't a page here never reaches
// subDefines_ from outside.
bool IsTab(UIDefines tab) {
  return tab == UIDefines::SummaryFamilyUI || tab == UIDefines::SummaryMarketUI ||
         tab == UIDefines::SummaryHistoricScenicUI;
}

}  // namespace

SummaryFamilyUI* SummaryMainUI::familyUI() const { return GetChild<SummaryFamilyUI>(); }
SummaryMarketUI* SummaryMainUI::marketUI() const { return GetChild<SummaryMarketUI>(); }
SummaryHistoricScenicUI* SummaryMainUI::historicScenicUI() const { return GetChild<SummaryHistoricScenicUI>(); }

void SummaryMainUI::OnInit() {
  auto& view = uiView();
  view.btnpClose.OnClick([this] { Close(); });
  view.btnp家族.OnClick([this] { SwitchTab(UIDefines::SummaryFamilyUI); });
  view.btnp市场.OnClick([this] { SwitchTab(UIDefines::SummaryMarketUI); });
  view.btnp名胜.OnClick([this] { SwitchTab(UIDefines::SummaryHistoricScenicUI); });
  subDefines_ = UIDefines::SummaryFamilyUI;
}

void SummaryMainUI::OnShow() {
  SummaryMainUIParam* param = uiParam();
  // An explicit tab in the param wins, then the framework's tab, then the red dots. If none of
  // these applies, subDefines_ keeps its value: the family tab at first, later the tab last used.
  if (param != nullptr && IsTab(param->uiDefines)) {
    subDefines_ = param->uiDefines;
  } else if (IsTab(subDefines())) {
    subDefines_ = subDefines();
  } else if (param != nullptr && param->openFromMainUIOverview) {
    // The first lit dot wins in the order family, market, scenic. With market and scenic both lit
    // the market tab opens, and with none lit the family tab does.
    subDefines_ = IsLit(RedDotDefine::SUMMARY_FAMILY)   ? UIDefines::SummaryFamilyUI
                  : IsLit(RedDotDefine::SUMMARY_MARKET) ? UIDefines::SummaryMarketUI
                  : IsLit(RedDotDefine::HISTORIC_MAIN)  ? UIDefines::SummaryHistoricScenicUI
                                                        : UIDefines::SummaryFamilyUI;
  }
  // Cleared on the param itself, so a later show with the same param doesn't choose by red dot
  // again.
  if (param != nullptr) param->openFromMainUIOverview = false;
  ShowTab();
}

void SummaryMainUI::OnResume() {
  if (SummaryFamilyUI* family = familyUI()) family->RefreshDisplay();
}

void SummaryMainUI::SwitchTab(UIDefines tab) {
  // OnShow calls ShowTab directly, because this check would stop it from showing a tab that is
  // already the chosen one.
  if (tab == subDefines_) return;
  subDefines_ = tab;
  ShowTab();
}

void SummaryMainUI::ShowTab() {
  auto& view = uiView();
  view.btnp家族.SetSelected(subDefines_ == UIDefines::SummaryFamilyUI);
  view.btnp市场.SetSelected(subDefines_ == UIDefines::SummaryMarketUI);
  view.btnp名胜.SetSelected(subDefines_ == UIDefines::SummaryHistoricScenicUI);
  SummaryFamilyUI* family = familyUI();
  SummaryMarketUI* market = marketUI();
  SummaryHistoricScenicUI* scenic = historicScenicUI();
  // The pages not chosen are dealt with before the chosen one is shown. A child may be null, so
  // each is checked on its own.
  if (family != nullptr && subDefines_ != UIDefines::SummaryFamilyUI) family->ForceRefresh(false);
  if (market != nullptr && subDefines_ != UIDefines::SummaryMarketUI) market->ForceRefresh(false);
  if (scenic != nullptr && subDefines_ != UIDefines::SummaryHistoricScenicUI) scenic->ForceRefresh(false);
  if (family != nullptr && subDefines_ == UIDefines::SummaryFamilyUI) family->Show(SummaryFamilyUIParam{});
  if (market != nullptr && subDefines_ == UIDefines::SummaryMarketUI) market->Show(SummaryMarketUIParam{});
  if (scenic != nullptr && subDefines_ == UIDefines::SummaryHistoricScenicUI)
    scenic->Show(SummaryHistoricScenicUIParam{});
}

}  // namespace qelmara
