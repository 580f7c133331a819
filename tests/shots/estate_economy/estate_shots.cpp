/*
 * Brings up the building, storehouse and item screens, along with the questions raised by a full
 * bag or a lack of copper. Most shots take their world from Estate or FillTheStorehouse, both of
 * which call StartNewWorld themselves, so either must come before any other setup. The NotifyUI
 * shots open no screen: a call on ItemProtocol raises the question that is then saved.
 */
#include "config/tables/tb_tb_industry_order.h"
#include "gameplay/buildings/build_protocol.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/buildings/orders/industry_order_manager.h"
#include "gameplay/butlers/butler_protocol.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "shots/shot.h"
#include "support/worlds/new_world.h"
#include "support/worlds/test_estate.h"
#include "ui/screens/estate_economy/buildings/build_select_perfect_ui.h"
#include "ui/screens/estate_economy/buildings/process_building_ui.h"
#include "ui/screens/estate_economy/buildings/reserved_building_screens.h"
#include "ui/screens/estate_economy/buildings/resource_building_ui.h"
#include "ui/screens/estate_economy/industry/industry_building_ui.h"
#include "ui/screens/estate_economy/items/item_main_ui.h"
#include "ui/screens/estate_economy/items/item_select_ui.h"
#include "ui/screens/estate_economy/items/item_ui.h"

namespace qelmara {
namespace {

void FillTheStorehouse() {
  StartNewWorld();
  for (const int id : {40001, 40003, 40009, 40013, 40014, 60001}) ItemProtocol::AddItem(id, 1);
}

// A farm under the leader, with its paddy field and its mill.
struct Estate {
  // Constructing an Estate is what builds the world; many shots declare one only for that effect.
  // The leader is put on the farm once it exists, and 5000 of item 1, the copper, pays for what
  // the screens offer.
  Estate() {
    Family& clan = StartNewWorld();
    farm = AddBuilding(&clan, 2001000, {.level = 2}).unitId();
    paddy = AddBuilding(&clan, 3001000, {.level = 3}).unitId();
    mill = AddBuilding(&clan, 3010000).unitId();
    BuildProtocol::AddLeader(farm, clan.leaderId());
    ItemProtocol::AddItem(1, 5000);
  }

  // Unit ids are kept instead of references, so they can be copied out of a temporary Estate and
  // still name the buildings.
  BuildUnitId farm = 0;
  BuildUnitId paddy = 0;
  BuildUnitId mill = 0;
};

}  // namespace

SHOT(BuildSelectPerfectUI) {
  const Estate estate;
  // A second field of the paddy's kind, at level 7 beside the level 3 one from Estate.
  AddBuilding(FamilyManager::Instance().myFamily(), 3001000, {.level = 7});
  ui.Open<BuildSelectPerfectUI>();
}

SHOT(BuildSelectPerfectUISchools) {
  const Estate estate;
  // Estate has no school, so one is added before the tap on 学堂.
  AddBuilding(FamilyManager::Instance().myFamily(), 9001000, {.level = 2});
  ui.Open<BuildSelectPerfectUI>();
  ui.TapText("学堂");
  ui.Save("BuildSelectPerfectUISchools");
}

SHOT(BuildSelectPerfectUIOfAnotherFamily) {
  StartNewWorld();
  // The family id makes the screen show an NPC family's buildings instead of the player's, so no
  // Estate is needed.
  ui.Open<BuildSelectPerfectUI>({FamilyManager::Instance().GetNpcFamilies().front()->familyId()});
  ui.Save("BuildSelectPerfectUIOfAnotherFamily");
}

SHOT(BuildSelectPerfectUIOneClick) {
  const Estate estate;
  AddBuilding(FamilyManager::Instance().myFamily(), 3001000, {.level = 7});
  // With Estate's paddy this makes three fields of one kind, at levels 3, 7 and 2, when 一键满级 is
  // tapped.
  AddBuilding(FamilyManager::Instance().myFamily(), 3001000, {.level = 2});
  ui.Open<BuildSelectPerfectUI>();
  ui.Tap(UIDefines::BuildSelectPerfectUI, "btnp一键满级");
  ui.Save("BuildSelectPerfectUIOneClick");
}

// A purse that the partial upgrade would leave short of what the year's end pays first.
SHOT(BuildSelectPerfectUIOneClickLeavesTooLittle) {
  const Estate estate;
  Family* clan = FamilyManager::Instance().myFamily();
  AddBuilding(clan, 3001000, {.level = 3});
  AddBuilding(clan, 3001000, {.level = 2});
  ButlerProtocol::TryAddHomeRest(clan->leaderId(), true);
  ItemManager& items = ItemManager::Instance();
  // The purse is emptied first because Estate has already put 5000 in it. The next line then
  // leaves exactly 1500, whatever the new world started with.
  items.ForceRemoveCopper(items.copper());
  ItemProtocol::AddItem(1, 1500);
  ui.Open<BuildSelectPerfectUI>();
  ui.Tap(UIDefines::BuildSelectPerfectUI, "btnp一键满级");
  ui.Save("BuildSelectPerfectUIOneClickLeavesTooLittle");
}

// The temporary Estate is built while the argument is evaluated, so the world is ready before Open
// runs. The struct has no destructor that undoes it, and the world stays after the temporary is
// gone.
SHOT(IndustryBuildingUI) { ui.Open<IndustryBuildingUI>({Estate().farm}); }
SHOT(ResourceBuildingUI) { ui.Open<ResourceBuildingUI>({Estate().paddy}); }
SHOT(ProcessBuildingUI) { ui.Open<ProcessBuildingUI>({Estate().mill}); }
SHOT(AncillaryBuildingUI) { ui.Open<AncillaryBuildingUI>(); }
SHOT(BuildItemFillUI) { ui.Open<BuildItemFillUI>(); }
SHOT(BuildStuffUI) { ui.Open<BuildStuffUI>(); }
SHOT(OutBuildingUI) { ui.Open<OutBuildingUI>(); }

SHOT(ItemMainUI) {
  FillTheStorehouse();
  ui.Open<ItemMainUI>();
}

SHOT(ItemMainUILockedPage) {
  FillTheStorehouse();
  ui.Open<ItemMainUI>();
  ui.Tap(UIDefines::ItemMainUI, "btnp右");
  ui.Save("ItemMainUILockedPage");
}

SHOT(ItemUI) {
  FillTheStorehouse();
  // 40013 is one of the ids FillTheStorehouse adds, so the item shown is really held.
  ui.Open<ItemUI>({40013});
}

SHOT(ItemSelectUI) {
  FillTheStorehouse();
  ui.Open<ItemSelectUI>({.itemType = cfg::ItemType::珍品, .selectLimit = 3});
  // The order of taps makes the picture: the entry at index 1 is confirmed with 选用, then the one
  // at index 0 is tapped and left unconfirmed. One of the three allowed picks is used.
  ui.Tap(UIDefines::ItemSelectUI, "btnpBG", 1);
  ui.TapText("选用");
  ui.Tap(UIDefines::ItemSelectUI, "btnpBG", 0);
  ui.Save("ItemSelectUI");
}

// A full treasure bag asked to take four more kinds: the longest question a full bag asks.
SHOT(NotifyUI_BagFull) {
  StartNewWorld();
  ItemProtocol::AddItem(40002, 15);
  // The bag is already full with 15 of 40002, so these four kinds, six pieces in all, cannot fit
  // and the question is raised.
  ItemProtocol::AddItemsWithOverflowConfirm({{40004, 2}, {40005, 2}, {40006, 1}, {40007, 1}});
  ui.Save("NotifyUI_BagFull", 1);
}

// The harvest would sell a rice that an open order still lacks: the question says so.
SHOT(NotifyUI_BagFullOrderGoods) {
  constexpr int kBanquet = 25, kRice = 30001;
  StartNewWorld();
  // The order has to be open before the goods arrive, since the question looks for orders that
  // still lack them. The table row is dereferenced at once, so it must exist.
  IndustryOrderManager::Instance().AddOrder(*Table<cfg::TbTbIndustryOrder>().GetOrDefault(kBanquet), 0);
  ItemProtocol::AddItem(40002, 15);
  ItemProtocol::AddItemsWithOverflowConfirm({{kRice, 1}, {40004, 1}});
  ui.Save("NotifyUI_BagFullOrderGoods", 1);
}

SHOT(NotifyUI_CopperExchange) {
  StartNewWorld();
  // Asking for a million copper, far beyond the purse, makes the check itself raise the exchange
  // question.
  ItemProtocol::CheckItemEnough({1, 1'000'000});
  ui.Save("NotifyUI_CopperExchange", 1);
}

SHOT(ItemInteractionToastUI) {
  FillTheStorehouse();
  ui.Open<ItemMainUI>({cfg::ItemType::特殊});
  // The toast is not opened directly; tapping an item on the 特殊 page brings it up.
  ui.Tap(UIDefines::ItemMainUI, "btnpBG");
  ui.Save("ItemInteractionToastUI");
}

}  // namespace qelmara
