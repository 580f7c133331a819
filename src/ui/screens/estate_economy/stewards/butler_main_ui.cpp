/*
 * Runs a tabbed screen that shows one of three child pages at a time. The current tab is the only
 * state kept here: opening the screen or tapping a tab button sets it, and a refresh then carries
 * it to the button highlights, the announcement and the pages. Opening picks the tab from the
 * caller's parameter or from the red dots, while resuming refreshes the tab already held. A child
 * page may be absent, so the code checks for null before using one.
 */
#include "ui/screens/estate_economy/stewards/butler_main_ui.h"

#include "base/text.h"
#include "gameplay/branches/household_posts/domestic_staff_defines.h"
#include "gameplay/branches/household_posts/domestic_staff_helper.h"
#include "gameplay/butlers/butler_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "ui/screens/estate_economy/stewards/butler_clan_youth_ui.h"
#include "ui/screens/estate_economy/stewards/butler_household_ui.h"
#include "ui/screens/estate_economy/stewards/butler_request_ui.h"
#include "views/butler_main_ui_view.h"

namespace qelmara {

REGISTER_SCREEN(ButlerMainUI);

void ButlerMainUI::OnInit() {
  auto& view = uiView();
  view.btnpClose.OnClick([this] { Close(); });
  view.btnp请示.OnClick([this] { SwitchTab(UIDefines::ButlerRequestUI); });
  view.btnp子弟.OnClick([this] { SwitchTab(UIDefines::ButlerClanYouthUI); });
  view.btnp府务.OnClick([this] { SwitchTab(UIDefines::ButlerHouseholdUI); });
}

void ButlerMainUI::OnShow() {
  const ButlerMainUIParam* param = uiParam();
  // Opening without a parameter counts as Default. The tab must be settled before the refresh,
  // which reads it.
  curTab_ = ResolveOpenTab(param != nullptr ? param->openTab : ButlerMainTab::Default);
  RefreshContent();
}

bool ButlerMainUI::HasPage(UIDefines tab) const {
  switch (tab) {
    case UIDefines::ButlerRequestUI:
      return GetChild<ButlerRequestUI>() != nullptr;
    case UIDefines::ButlerClanYouthUI:
      return GetChild<ButlerClanYouthUI>() != nullptr;
    case UIDefines::ButlerHouseholdUI:
      return GetChild<ButlerHouseholdUI>() != nullptr;
    default:
      return false;
  }
}

// A named page that is absent falls back to the default choice: Household with no household child
// opens whatever the red dots pick.
UIDefines ButlerMainUI::ResolveOpenTab(ButlerMainTab tab) const {
  UIDefines picked = UIDefines::None;
  switch (tab) {
    case ButlerMainTab::Request:
      picked = UIDefines::ButlerRequestUI;
      break;
    case ButlerMainTab::Household:
      picked = UIDefines::ButlerHouseholdUI;
      break;
    case ButlerMainTab::ClanYouth:
      picked = UIDefines::ButlerClanYouthUI;
      break;
    default:
      return ResolveDefaultTab();
  }
  return HasPage(picked) ? picked : ResolveDefaultTab();
}

// The household red dot outranks the request one, so with both lit the household page opens. With
// neither lit the clan youth page opens, and the request page stands in if that one is absent.
UIDefines ButlerMainUI::ResolveDefaultTab() const {
  const ButlerManager& office = ButlerManager::Instance();
  if (office.NeedShowHouseholdRedDot() && HasPage(UIDefines::ButlerHouseholdUI)) return UIDefines::ButlerHouseholdUI;
  if ((office.NeedShowRequestRedDot() && HasPage(UIDefines::ButlerRequestUI)) ||
      !HasPage(UIDefines::ButlerClanYouthUI)) {
    return UIDefines::ButlerRequestUI;
  }
  return UIDefines::ButlerClanYouthUI;
}

void ButlerMainUI::SwitchTab(UIDefines tab) {
  // Tapping the selected tab stops here, before the shelf is cleared, so goods laid out on the
  // household page stay.
  if (tab == UIDefines::None || tab == curTab_ || !HasPage(tab)) return;
  // The shelf only reserves goods still in the bags, so emptying it loses nothing.
  if (curTab_ == UIDefines::ButlerHouseholdUI) ButlerManager::Instance().autoTrade().ClearShelf();
  curTab_ = tab;
  RefreshContent();
}

void ButlerMainUI::RefreshContent() {
  auto& view = uiView();
  view.btnp请示.SetSelected(curTab_ == UIDefines::ButlerRequestUI);
  view.btnp子弟.SetSelected(curTab_ == UIDefines::ButlerClanYouthUI);
  view.btnp府务.SetSelected(curTab_ == UIDefines::ButlerHouseholdUI);
  RefreshAnnouncement();
  ButlerRequestUI* request = GetChild<ButlerRequestUI>();
  ButlerClanYouthUI* youth = GetChild<ButlerClanYouthUI>();
  ButlerHouseholdUI* household = GetChild<ButlerHouseholdUI>();
  // The other pages are hidden before the chosen one is shown, so two are not active together.
  if (request != nullptr && curTab_ != UIDefines::ButlerRequestUI) request->SetActive(false);
  if (youth != nullptr && curTab_ != UIDefines::ButlerClanYouthUI) youth->SetActive(false);
  if (household != nullptr && curTab_ != UIDefines::ButlerHouseholdUI) household->SetActive(false);
  if (request != nullptr && curTab_ == UIDefines::ButlerRequestUI) request->Show(ButlerRequestUIParam{});
  if (youth != nullptr && curTab_ == UIDefines::ButlerClanYouthUI) youth->Show(ButlerClanYouthUIParam{});
  if (household != nullptr && curTab_ == UIDefines::ButlerHouseholdUI) household->Show(ButlerHouseholdUIParam{});
}

// Public because the request page calls it after its own refresh: reading or approving a petition
// there changes the count told here.
void ButlerMainUI::RefreshAnnouncement() {
  std::string text;
  if (curTab_ == UIDefines::ButlerClanYouthUI) {
    text = "禀家主：子弟安置，请家主示下。";
  } else if (curTab_ == UIDefines::ButlerHouseholdUI) {
    text = "禀家主：府中事务，请家主示下。";
  } else {
    const int count = ButlerManager::Instance().CountUnexecuted();
    // A count of 0 gives the quiet-day line, 3 gives "今日有 3 桩事".
    text = count < 1 ? "禀家主：今日府中清静。" : FormatText("禀家主：今日有 {0} 桩事，请过目。", count);
  }
  uiView().textp管家通告.SetText(text);
  RefreshSpeaker();
}

void ButlerMainUI::RefreshSpeaker() {
  auto& view = uiView();
  const RoleId id = DomesticStaffHelper::GetAssigneeRoleId(DomesticStaffDefines::PostId_管家, 0);
  const RoleBasic* butler = id != 0 ? RoleManager::Instance().GetRole(id) : nullptr;
  // An empty seat, an id with no role and a dead holder all count as vacant, and the still picture
  // then replaces the avatar.
  const bool inOffice = butler != nullptr && !butler->isDead();
  view.avatar管家.SetActive(inOffice);
  view.img管家.SetActive(!inOffice);
  if (inOffice) view.avatar管家.Fill(id);
}

}  // namespace qelmara
