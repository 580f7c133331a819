#include "config/tables/tb_butler_petition.h"
#include "core/notify/notify_manager.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/branches/household_posts/domestic_staff_defines.h"
#include "gameplay/branches/household_posts/domestic_staff_protocol.h"
#include "gameplay/butlers/butler_manager.h"
#include "gameplay/butlers/butler_protocol.h"
#include "gameplay/families/family.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/markets/trade/auto_trade_component.h"
#include "gameplay/portraits/avatar_utils.h"
#include "gameplay/roles/duties/role_duty_helper.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/economy/butler.h"
#include "shots/shot.h"
#include "support/test_butler.h"
#include "support/test_clans.h"
#include "support/worlds/new_world.h"
#include "ui/screens/estate_economy/stewards/butler_main_ui.h"

namespace qelmara {
namespace {

RoleBasic& Member(Family& clan, int age, bool male) {
  RoleBasic& person = AddClanMember(clan, {.age = age, .isMale = male});
  *person.MainInfo().mutable_avatar() =
      AvatarUtils::RandomAvatar(male ? cfg::GenderType::Male : cfg::GenderType::Female);
  return person;
}

// A clan with a caravan leader and a coachman, and treasures in its storehouse. Gives the coachman.
RoleId ClanWithCaravan() {
  Family& clan = StartNewWorld();
  clan.SetFamilyLevelId(3);
  RoleBasic& leader = Member(clan, 34, true);
  leader.BaseProperty().set_charioteering(30);
  DomesticStaffProtocol::Assign(DomesticStaffDefines::PostId_商运领队, leader.id());
  RoleBasic& coachman = Member(clan, 28, true);
  coachman.BaseProperty().set_charioteering(24);
  DomesticStaffProtocol::Assign(DomesticStaffDefines::PostId_车夫, coachman.id());
  for (const int item : {30001, 30002, 30004, 30005, 30003, 30006, 30007, 30008})
    ItemManager::Instance().AddItem(item, 1);
  return coachman.id();
}

}  // namespace

SHOT(ButlerRequestUI) {
  Family& clan = StartNewWorld();
  RoleBasic& son = Member(clan, 19, true);
  RoleBasic& daughter = Member(clan, 17, false);
  FileSocialTrainReport(son.id(), 102);
  FileSocialTrainReport(daughter.id(), 305);
  FileSocialTrainReport(son.id(), 601);
  ButlerManager::Instance().GetRequestListForProtocol().back().set_executed(true);
  ui.Open<ButlerMainUI>({.openTab = ButlerMainTab::Request});
}

// The longest tellings of a name won or lost and of an art lost, each in its card.
SHOT(ButlerRequestUILongTellings) {
  Family& clan = StartNewWorld();
  for (const int eventId : {505, 508, 605, 404}) FileSocialTrainReport(Member(clan, 24, eventId != 508).id(), eventId);
  ui.Open<ButlerMainUI>({.openTab = ButlerMainTab::Request});
}

// A stewardess in office speaks with her own face.
SHOT(ButlerRequestUISteward) {
  Family& clan = StartNewWorld();
  RoleBasic& steward = Member(clan, 32, false);
  DomesticStaffProtocol::Assign(DomesticStaffDefines::PostId_管家, steward.id());
  FileSocialTrainReport(Member(clan, 19, true).id(), 102);
  ui.Open<ButlerMainUI>({.openTab = ButlerMainTab::Request});
}

// What reading a page of reports at once brings, resting clear of the steward's line and the reports.
SHOT(ButlerRequestUIReadAll) {
  Family& clan = StartNewWorld();
  for (const int eventId : {102, 101, 101, 201, 501}) FileSocialTrainReport(Member(clan, 19, true).id(), eventId);
  ui.Open<ButlerMainUI>({.openTab = ButlerMainTab::Request});
  ui.Wait(0.5f);
  ui.Tap(UIDefines::ButlerRequestUI, "btnp一键阅读");
  ui.Wait(1.2f);
}

SHOT(ButlerClanYouthUI) {
  Family& clan = StartNewWorld();
  clan.SetFamilyLevelId(2);
  RoleBasic& scholar = Member(clan, 14, true);
  scholar.BaseProperty().set_calligraphy(18);
  ButlerProtocol::TryAddFocusTrain(scholar.id(), cfg::AttrType::书);
  for (int i = 0; i < 3; ++i) ButlerProtocol::TryAddSocialTrain(Member(clan, 18 + i, i != 1).id(), false);
  for (int i = 0; i < 2; ++i) ButlerProtocol::TryAddHomeRest(Member(clan, 30 + i, i == 0).id(), false);
  ui.Open<ButlerMainUI>({.openTab = ButlerMainTab::ClanYouth});
}

SHOT(ButlerHouseholdUI) {
  ClanWithCaravan();
  ButlerProtocol::AutoFillShelf();
  ui.Open<ButlerMainUI>({.openTab = ButlerMainTab::Household});
}

// Filling the caravan on the page, with the year's court order still wanting the rice it loads.
SHOT(ButlerHouseholdUIFillForOrder) {
  ClanWithCaravan();
  ui.Open<ButlerMainUI>({.openTab = ButlerMainTab::Household});
  ui.Tap(UIDefines::ButlerHouseholdUI, "btnp一键填充");
  ui.Wait(1.2f);
}

// Setting out with that rice still on the shelf: the departure asks first.
SHOT(ButlerHouseholdUIDepartWithOrderGoods) {
  ClanWithCaravan();
  ui.Open<ButlerMainUI>({.openTab = ButlerMainTab::Household});
  ui.Tap(UIDefines::ButlerHouseholdUI, "btnp一键填充");
  ui.Wait(3);
  ui.Tap(UIDefines::ButlerHouseholdUI, "btnp出发");
}

SHOT(ButlerHouseholdUITransit) {
  const RoleId coachman = ClanWithCaravan();
  ButlerProtocol::AutoFillShelf();
  ButlerProtocol::TryDepartAutoTrade();
  GameTurnManager::Instance().SetTurn(CurrentTurn() + 1);
  // Without the coachman the caravan carries more than it can.
  DomesticStaffProtocol::ClearHeldByRole(coachman);
  ui.Open<ButlerMainUI>({.openTab = ButlerMainTab::Household});
}

// On the road within its capacity: the note on what the estimate counts stands where the overload warning would.
SHOT(ButlerHouseholdUITransitWithinCapacity) {
  ClanWithCaravan();
  ButlerProtocol::AutoFillShelf();
  ButlerProtocol::TryDepartAutoTrade();
  GameTurnManager::Instance().SetTurn(CurrentTurn() + 1);
  ui.Open<ButlerMainUI>({.openTab = ButlerMainTab::Household});
}

SHOT(ButlerHouseholdUIArrived) {
  ClanWithCaravan();
  ButlerProtocol::AutoFillShelf();
  ButlerProtocol::TryDepartAutoTrade();
  GameTurnManager::Instance().SetTurn(CurrentTurn() + 3);
  ui.Open<ButlerMainUI>();
}

SHOT(ButlerRefugeeDialog) {
  StartNewWorld();
  ui.Open<ButlerMainUI>({.openTab = ButlerMainTab::Household});
  ui.Tap(UIDefines::ButlerHouseholdUI, "btnp招纳流民");
}

// The servant cap's refusal, resting clear of the caravan's goods.
SHOT(ButlerHouseholdUIServantCap) {
  Family& clan = StartNewWorld();
  DomesticStaffProtocol::Assign(DomesticStaffDefines::PostId_商运领队, Member(clan, 34, true).id());
  ButlerManager::Instance().SetRefugeeTeamCountForProtocol(1);
  ui.Open<ButlerMainUI>({.openTab = ButlerMainTab::Household});
  ui.Tap(UIDefines::ButlerHouseholdUI, "btnp招纳流民");
  ui.TapText("安置");
  ui.Wait(5);  // The tips of the settling fade.
  ui.Tap(UIDefines::ButlerHouseholdUI, "btnp招纳流民");
  ui.Wait(1.2f);
}

// Moving the caravan's leader while it is on the road: the confirmation tells of the goods it would shed.
SHOT(ButlerCaravanLeaderMoveConfirm) {
  ClanWithCaravan();
  ButlerProtocol::AutoFillShelf();
  ButlerProtocol::TryDepartAutoTrade();
  ui.Open<ButlerMainUI>({.openTab = ButlerMainTab::Household});
  const RoleBasic& leader = *RoleManager::Instance().GetRole(AutoTradeComponent::GetTradeLeaderRoleId());
  NotifyManager::Instance().Notify("调任确认", RoleDutyHelper::BuildAssignSocialTrainConfirmContent(leader), "取消",
                                   "确定", [] {});
}

SHOT(ButlerHouseholdUINoLeader) {
  StartNewWorld();
  ui.Open<ButlerMainUI>({.openTab = ButlerMainTab::Household});
}

}  // namespace qelmara
