#include "core/global_defines.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/branches/household_posts/domestic_staff_protocol.h"
#include "gameplay/branches/upkeep/family_faction_household_helper.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/festivals/calendar_household_manager.h"
#include "gameplay/buildings/kinds/build_industry_node.h"
#include "gameplay/butlers/butler_protocol.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/map/grid/hex_metrics.h"
#include "gameplay/map/map_drawer.h"
#include "gameplay/progress/feature_unlock_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "shots/shot.h"
#include "support/test_clans.h"
#include "support/ui/after_clouds.h"
#include "support/ui/playing_world.h"
#include "support/worlds/test_estate.h"
#include "ui/screens/main/main_ui.h"
#include "ui/screens/main/turn_cloud_ui.h"
#include "ui/screens/main/year_ledger_ui.h"

namespace qelmara {

SHOT(MainUI) {
  const PlayingWorld world(ui, {.slot = 1});
  ui.Save("MainUI");
  ui.Tap(UIDefines::MainUI, "btnp更多");
  ui.Save("MainUI_Menu");
}

// A household short of more goods than the chip names: the rest is counted.
SHOT(MainUI_HouseholdShort) {
  const PlayingWorld world(ui, {.slot = 1});
  RoleBasic& leader = *RoleManager::Instance().GetMyRole();
  for (const int taste : {8017, 8015, 8018}) leader.AddTrait(taste);
  UIManager::Instance().GetUI<MainUI>()->RefreshHouseholdShortageHint();
  ui.Save("MainUI_HouseholdShort");
}

SHOT(MainUI_Years) {
  const PlayingWorld world(ui, {.slot = 1});
  // Enough for the year's sudden events too, so that no year ends in debt.
  ItemManager::Instance().AddItem(GlobalDefines::item_铜币_ID, 5000);
  for (int year = 0; year < 3; ++year) {
    ui.Tap(UIDefines::MainUI, "btnp下一回合");
    if (year == 0) ui.Save("NotifyUI_NextTurnCheck");
    // Each check that fires asks in turn; going on passes it.
    while (ui.IsShown<NotifyUI>()) ui.TapText("下一年");
    if (ui.IsShown<YearLedgerUI>()) {
      ui.TapText("采买并跨年");
      if (ui.Sees("确定")) ui.TapText("确定");
    }
    ui.WaitUntil([] { return !UIManager::Instance().GetUI<TurnCloudUI>()->IsCloudCovering(); });
    PlayOutAfterClouds(ui);
    ui.Wait(1);
  }
  ui.Save("MainUI_Years");
  ui.Tap(UIDefines::MainUI, "btnp账本");
  ui.Save("YearLedgerUI_Years");
}

// A clan some years on: a farm and its paddy fields around the seat, and a household of eight.
SHOT(YearLedgerUI_TaxesGrown) {
  const PlayingWorld world(ui);
  Family& clan = world.clan();
  const Cell seat = clan.centerPos();
  AddBuilding(&clan, 2001000, {.level = 2, .cell = HexMetrics::GetNeighbor(seat, HexDirection::E)});
  for (const HexDirection side : {HexDirection::NE, HexDirection::SE, HexDirection::W, HexDirection::NW}) {
    AddBuilding(&clan, 3001000, {.level = 4, .cell = HexMetrics::GetNeighbor(seat, side)});
  }
  for (int i = 0; i < 7; ++i) AddClanMember(clan, {.age = 16 + 3 * i, .isMale = i % 2 == 0});
  MapDrawer::DrawAll();
  FeatureUnlockManager::Instance().Unlock(FeatureUnlockDefines::AnnualTax);
  ui.Tap(UIDefines::MainUI, "btnp账本");
  ui.Save("YearLedgerUI_TaxesGrown");
}

// A clan that has outgrown its estate: two paddy fields for a household of twenty, and a purse that the purchase
// would leave in debt. The steward says why and what would help.
SHOT(YearLedgerUI_Outgrown) {
  const PlayingWorld world(ui);
  Family& clan = world.clan();
  const Cell seat = clan.centerPos();
  for (const HexDirection side : {HexDirection::NE, HexDirection::SE}) {
    AddBuilding(&clan, 3001000, {.level = 2, .cell = HexMetrics::GetNeighbor(seat, side)});
  }
  // Rice, fish and pork in turn, plain and refined.
  constexpr int kTastes[] = {8014, 8015, 8016, 8017, 8018, 8019};
  for (int i = 0; i < 19; ++i) {
    const RoleBasic& member = AddClanMember(clan, {.age = 16 + 2 * i, .isMale = i % 2 == 0});
    RoleProtocol::ModifyTrait(member.id(), 0, kTastes[i % 6]);
  }
  MapDrawer::DrawAll();
  ItemProtocol::ForceRemoveCopper(ItemManager::Instance().GetCount(GlobalDefines::item_铜币_ID) - 300);
  ui.Tap(UIDefines::MainUI, "btnp账本");
  ui.Save("YearLedgerUI_Outgrown");
}

// The household is covered, but the servants' posts and food cost more than the year brings in.
SHOT(YearLedgerUI_Loss) {
  const PlayingWorld world(ui);
  AddBuilding(&world.clan(), 3001000, {.cell = HexMetrics::GetNeighbor(world.clan().centerPos(), HexDirection::NE)});
  MapDrawer::DrawAll();
  int members = 0;
  std::string surname;
  ButlerProtocol::TrySettleRefugeeHousehold(1, members, surname);
  int post = 1;
  for (const RoleBasic* role : RoleManager::Instance().GetAliveRolesOfFamily(world.clan().familyId())) {
    if (post > 2) break;
    if (FamilyFactionHelper::IsServantHouseMember(role) && role->yearAge() >= 16) {
      DomesticStaffProtocol::Assign(post++, role->id());
    }
  }
  ui.Tap(UIDefines::MainUI, "btnp账本");
  ui.Save("YearLedgerUI_Loss");
}

// Freshly filled posts cost more than the household's small purchase: the steward names the wages, not the estate.
SHOT(YearLedgerUI_WagesOverPurchase) {
  const PlayingWorld world(ui);
  Family& clan = world.clan();
  AddBuilding(&clan, 3001000, {.cell = HexMetrics::GetNeighbor(clan.centerPos(), HexDirection::NE)});
  // One who wants pork, which the estate does not raise.
  const RoleBasic& member = AddClanMember(clan, {.age = 18});
  RoleProtocol::ModifyTrait(member.id(), 0, 8016);
  MapDrawer::DrawAll();
  int members = 0;
  std::string surname;
  ButlerProtocol::TrySettleRefugeeHousehold(1, members, surname);
  int post = 1;
  for (const RoleBasic* role : RoleManager::Instance().GetAliveRolesOfFamily(clan.familyId())) {
    if (post > 6) break;
    if (FamilyFactionHelper::IsServantHouseMember(role) && role->yearAge() >= 16) {
      DomesticStaffProtocol::Assign(post++, role->id());
    }
  }
  ui.Tap(UIDefines::MainUI, "btnp账本");
  ui.Save("YearLedgerUI_WagesOverPurchase");
}

// A year that gains, but whose servants' wages and food take most of its sales: the steward says so and where the
// wages are shown.
SHOT(YearLedgerUI_WagesEat) {
  const PlayingWorld world(ui);
  Family& clan = world.clan();
  for (const HexDirection direction : {HexDirection::NE, HexDirection::E}) {
    AddBuilding(&clan, 3001000, {.cell = HexMetrics::GetNeighbor(clan.centerPos(), direction)});
  }
  MapDrawer::DrawAll();
  int members = 0;
  std::string surname;
  ButlerProtocol::TrySettleRefugeeHousehold(1, members, surname);
  // The coachman, the escort and the recruiter.
  std::vector<int> posts = {8, 4, 2};
  for (const RoleBasic* role : RoleManager::Instance().GetAliveRolesOfFamily(clan.familyId())) {
    if (posts.empty()) break;
    if (FamilyFactionHelper::IsServantHouseMember(role) && role->yearAge() >= 16) {
      DomesticStaffProtocol::Assign(posts.back(), role->id());
      posts.pop_back();
    }
  }
  ui.Tap(UIDefines::MainUI, "btnp账本");
  ui.Save("YearLedgerUI_WagesEat");
}

// A festival year whose feast the estate cannot feed: the steward tells it comes once.
SHOT(YearLedgerUI_Festival) {
  const PlayingWorld world(ui);
  AddBuilding(&world.clan(), 3001000, {.cell = HexMetrics::GetNeighbor(world.clan().centerPos(), HexDirection::NE)});
  MapDrawer::DrawAll();
  for (int i = 0; i < 20; ++i) AddClanMember(world.clan(), {.age = 18 + i});
  CalendarHouseholdManager::Instance().TryAcknowledge();
  ItemProtocol::ForceRemoveCopper(ItemManager::Instance().GetCount(GlobalDefines::item_铜币_ID));
  ui.Tap(UIDefines::MainUI, "btnp账本");
  ui.Save("YearLedgerUI_Festival");
}

// A festival year whose rice the mill had room for: the feast's rice is set aside first, and the milled rice bought for
// it is told as the festival's.
SHOT(YearLedgerUI_FestivalKeptFromTheMill) {
  const PlayingWorld world(ui);
  Family& clan = world.clan();
  const Cell seat = clan.centerPos();
  AddBuilding(&clan, 3001000, {.level = 4, .cell = HexMetrics::GetNeighbor(seat, HexDirection::NE)});
  AddBuilding(&clan, 3001000, {.level = 3, .cell = HexMetrics::GetNeighbor(seat, HexDirection::E)});
  AddBuilding(&clan, 3010000, {.level = 3, .cell = HexMetrics::GetNeighbor(seat, HexDirection::SE)});
  for (int i = 0; i < 20; ++i) {
    const RoleBasic& member = AddClanMember(clan, {.age = 18 + i, .isMale = i % 2 == 0});
    RoleProtocol::ModifyTrait(member.id(), 0, 8017);
  }
  MapDrawer::DrawAll();
  CalendarHouseholdManager::Instance().TryAcknowledge();
  ItemProtocol::ForceRemoveCopper(ItemManager::Instance().GetCount(GlobalDefines::item_铜币_ID));
  ui.Tap(UIDefines::MainUI, "btnp账本");
  ui.Save("YearLedgerUI_FestivalKeptFromTheMill");
}

SHOT(MainUI_Harvest) {
  const PlayingWorld world(ui);
  const Cell beside = HexMetrics::GetNeighbor(world.clan().centerPos(), HexDirection::E);
  auto& farm = static_cast<BuildIndustryNode&>(AddBuilding(&world.clan(), 2001000, {.cell = beside}));
  farm.EnsureComponent().mutable_uncollected_specialty()->set_template_id(30001);
  farm.EnsureComponent().mutable_uncollected_specialty()->set_count(2);
  // One in the row below too, whose bubble reaches up to the seat's name board.
  const Cell below = HexMetrics::GetNeighbor(world.clan().centerPos(), HexDirection::SW);
  auto& lower = static_cast<BuildIndustryNode&>(AddBuilding(&world.clan(), 2001000, {.cell = below}));
  lower.EnsureComponent().mutable_uncollected_specialty()->set_template_id(30001);
  lower.EnsureComponent().mutable_uncollected_specialty()->set_count(1);
  BuildManager::Instance().SetUncollectedSaleCopper(300);
  MapDrawer::DrawAll();
  FamilyManager::Instance().ModifyPlayerInfluence(0);
  UIManager::Instance().GetUI<MainUI>()->RefreshContent();
  ui.Save("MainUI_Harvest");
  ui.Tap(UIDefines::MainUI, "btnp领取");
  ui.Save("MainUI_HarvestFlying", 0.25f);
}

// Task bubbles over the seat: a four-character name in the round, and the years left on a seal at its rim.
SHOT(MainUI_TaskBubbles) {
  {
    const PlayingWorld world(ui, {.openingTask = true});
    ui.Save("MainUI_TaskBubbleOpening");
  }
  const PlayingWorld world(ui);
  GameEventManager::Instance().TryActivate(GameEventDefines::GraphId_田产入籍);
  UIManager::Instance().GetUI<MainUI>()->RefreshContent();
  ui.Save("MainUI_TaskBubbleCountdown");
  // With the year's sale copper waiting at the seat too, the two stand side by side.
  BuildManager::Instance().SetUncollectedSaleCopper(300);
  UIManager::Instance().GetUI<MainUI>()->RefreshContent();
  ui.Save("MainUI_TaskBubbleAndCopper");
}

SHOT(YearLedgerUI) {
  const PlayingWorld world(ui, {.slot = 1});
  ui.Tap(UIDefines::MainUI, "btnp账本");
  ui.Save("YearLedgerUI");
  ui.Tap(UIDefines::YearLedgerUI, "btnpClose");
  FeatureUnlockManager::Instance().Unlock(FeatureUnlockDefines::AnnualTax);
  ui.Tap(UIDefines::MainUI, "btnp账本");
  ui.Save("YearLedgerUI_Taxes");
  ui.Tap(UIDefines::YearLedgerUI, "btnp税收讲解");
  ui.Save("NotifyUI_TaxExplain");
}

// A new house left on 苛刻 by the opening guide: the steward says what the lean table costs and what 常供 would add.
SHOT(YearLedgerUI_LeanFare) {
  const PlayingWorld world(ui, {.slot = 1});
  Family& clan = world.clan();
  FamilyFactionHouseholdHelper::TrySetUpkeepTier(clan.officialGenealogyId(), -2);
  ui.Tap(UIDefines::MainUI, "btnp账本");
  ui.Save("YearLedgerUI_LeanFare");
}

// Goods that an event gave, of a kind the household lacks, lie in the storehouse; the steward says what they are for.
SHOT(YearLedgerUI_Stock) {
  const PlayingWorld world(ui, {.slot = 1});
  ItemProtocol::AddItem(10001, 2);
  ui.Tap(UIDefines::MainUI, "btnp账本");
  ui.Save("YearLedgerUI_Stock");
}

SHOT(TurnCloudUI) {
  const PlayingWorld world(ui, {.slot = 1});
  GameTurnManager::Instance().NextTurn();
  ui.Save("TurnCloudUI", 1.4f);
  ui.Save("TurnCloudUI_Opening", 0.6f);
}

// The year's matters open as the clouds part; the year's banner rises once they are settled.
SHOT(TurnCloudUI_YearsMatters) {
  const PlayingWorld world(ui, {.slot = 1});
  ItemManager::Instance().AddItem(GlobalDefines::item_铜币_ID, 5000);
  GameTurnManager::Instance().NextTurn();
  ui.WaitUntil([] { return !UIManager::Instance().GetUI<TurnCloudUI>()->IsCloudCovering(); });
  ui.Save("TurnCloudUI_YearsMatters", 0.5f);
  PlayOutAfterClouds(ui);
  ui.Save("TurnCloudUI_YearsBanner", 0.8f);
}

}  // namespace qelmara
