/*
 * Fixes the order in which the managers take part in making a world, in the yearly turn and in a
 * save, and hands each list to the engine that walks it. The lists hold plain pointers to
 * singletons and own nothing. A manager takes part only in the steps whose list names it:
 * ScienceManager is in all three, while ButlerManager has no part in making a new world.
 */
#include "app/rules/managers.h"

#include "core/event_manager.h"
#include "core/turn/game_init_manager.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/branches/shrine/family_enshrine_manager.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/festivals/calendar_household_manager.h"
#include "gameplay/buildings/orders/industry_order_manager.h"
#include "gameplay/buildings/science/science_manager.h"
#include "gameplay/butlers/butler_manager.h"
#include "gameplay/court/affairs/affair_manager.h"
#include "gameplay/court/court_manager.h"
#include "gameplay/court/keju/keju_manager.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/lineage/ceremonies/crown_gift_manager.h"
#include "gameplay/lineage/genealogy_manager.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/map/scenic_chests/scenic_chest_manager.h"
#include "gameplay/markets/roaming_merchant/roaming_merchant_manager.h"
#include "gameplay/markets/trade/trade_manager.h"
#include "gameplay/marriage/marry_manager.h"
#include "gameplay/mini_game/mini_game_manager.h"
#include "gameplay/newgame/guide_manager.h"
#include "gameplay/progress/commercialization_mgr.h"
#include "gameplay/progress/feature_unlock_manager.h"
#include "gameplay/progress/guide_red_dot_manager.h"
#include "gameplay/progress/rank_manager.h"
#include "gameplay/progress/vip_manager.h"
#include "gameplay/rival_clans/schemes/family_scheme_manager.h"
#include "gameplay/roles/queries/role_select_filter_manager.h"
#include "gameplay/roles/role_manager.h"
#include "persistence/save_manager.h"

// The order of each list is behaviour: it decides the order of the random draws.
// clang-format off
namespace qelmara {
namespace {

// People come first and families only eighth, just before the affairs. A manager that draws random
// numbers shifts the draws of those behind it, so moving or inserting one gives a different world
// from the same seed.
std::vector<IGameInit*> NewGameOrder() {
  return {
      &RoleManager::Instance(),
      &GameEventManager::Instance(),
      &CalendarHouseholdManager::Instance(),
      &IndustryOrderManager::Instance(),
      &TradeManager::Instance(),
      &ScienceManager::Instance(),
      &RoamingMerchantManager::Instance(),
      &FamilyManager::Instance(),
      &AffairManager::Instance(),
  };
}

// Here families go before people, the reverse of a new game, so the two lists cannot be merged or
// sorted alike. The butler is last and finds the year as the other fifteen have left it.
std::vector<IGameTurn*> YearlyOrder() {
  return {
      &BuildManager::Instance(),
      &FamilyManager::Instance(),
      &RoleManager::Instance(),
      &KejuManager::Instance(),
      &CourtManager::Instance(),
      &MiniGameManager::Instance(),
      &ScienceManager::Instance(),
      &CalendarHouseholdManager::Instance(),
      &IndustryOrderManager::Instance(),
      &AffairManager::Instance(),
      &FamilyEnshrineManager::Instance(),
      &GameEventManager::Instance(),
      &RankManager::Instance(),
      &TradeManager::Instance(),
      &RoamingMerchantManager::Instance(),
      &ButlerManager::Instance(),
  };
}

// RoleManager is second and ButlerManager last, and the save wiring counts on that gap: it names
// the people whose duties the butler's step may still change when the roles are written. Moving
// either of them, or adding a later step that changes people, touches that agreement. The nine
// managers of a new game are all here. RankManager takes a yearly turn but has no save step in
// this list.
std::vector<ISave*> SaveOrder() {
  return {
      &BuildManager::Instance(),
      &RoleManager::Instance(),
      &GameEventManager::Instance(),
      &IndustryOrderManager::Instance(),
      &AffairManager::Instance(),
      &CalendarHouseholdManager::Instance(),
      &KejuManager::Instance(),
      &CourtManager::Instance(),
      &FamilyEnshrineManager::Instance(),
      &RoleSelectFilterManager::Instance(),
      &VipManager::Instance(),
      &TradeManager::Instance(),
      &ScienceManager::Instance(),
      &ScenicChestManager::Instance(),
      &RoamingMerchantManager::Instance(),
      &MiniGameManager::Instance(),
      &MarryManager::Instance(),
      &JoyfulNewsManager::Instance(),
      &ItemManager::Instance(),
      &GuideRedDotManager::Instance(),
      &GuideManager::Instance(),
      &GenealogyManager::Instance(),
      &GameTurnManager::Instance(),
      &FeatureUnlockManager::Instance(),
      &FamilySchemeManager::Instance(),
      &FamilyManager::Instance(),
      &CrownGiftManager::Instance(),
      &CommercializationMgr::Instance(),
      &ButlerManager::Instance(),
  };
}

}  // namespace

// Called once the login is through, and before the first tick that reaches the managers. Each list
// is built on the spot and given away, so a later change to an order has to be made in the
// functions above.
void RegisterManagers() {
  GameInitManager::Instance().Init(NewGameOrder());
  GameTurnManager::Instance().Init(YearlyOrder());
  // JoyfulNewsManager is not in the yearly list. The turn loop reaches it through this callback
  // instead, at the moment it chooses.
  GameTurnManager::Instance().host().beginNewYearBrief = [] { JoyfulNewsManager::Instance().BeginNewYearBrief(); };
  SaveManager::Instance().Init(SaveOrder());
  // The guide follows turns as an event listener and not as a step of the yearly list. The event
  // manager has been initialised by then, in GameStart.
  EventManager::Instance().AddListener<GameTurnEvent>(GuideManager::Instance());
}

}  // namespace qelmara
