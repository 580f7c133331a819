#include <vector>

#include "config/config_table.h"
#include "config/tables/tb_tb_industry_order.h"
#include "core/global_defines.h"
#include "gameplay/buildings/orders/industry_order_manager.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_protocol.h"
#include "messages/court/affair_module.h"
#include "shots/shot.h"
#include "support/worlds/new_world.h"
#include "ui/screens/news_events_court/affair_main_ui.h"

namespace qelmara {

// The court's order of a new game, and two neighbours', one of them ready to fill.
SHOT(AffairMainUI) {
  StartNewWorld();
  IndustryOrderManager& orders = IndustryOrderManager::Instance();
  const auto families = FamilyManager::Instance().GetNpcFamilies();
  for (const int templateId : {101, 108}) {
    const FamilyId issuer = families[templateId == 101 ? 0 : 1]->familyId();
    if (!orders.HasActiveOrderForFamily(issuer)) {
      orders.AddOrder(*Table<cfg::TbTbIndustryOrder>().GetOrDefault(templateId), issuer);
    }
  }
  ItemProtocol::AddItem(30005, 1);  // the 缂丝 of the second neighbour's order
  ui.Open<AffairMainUI>();
}

// A court order of the later years that pays in a longevity pill, in place of the new game's, the longest of them.
SHOT(AffairMainUIPillOrder) {
  StartNewWorld();
  IndustryOrderManager& orders = IndustryOrderManager::Instance();
  for (const auto& order : std::vector(orders.ActiveOrders()->begin(), orders.ActiveOrders()->end())) {
    orders.RemoveOrder(order.instance_id());
  }
  orders.AddOrder(*Table<cfg::TbTbIndustryOrder>().GetOrDefault(44), FamilyId{});
  // And two neighbours' that add one to their copper, the second a grown house's dearest.
  const std::vector<Family*> rivals = FamilyManager::Instance().GetNpcFamilies();
  if (!rivals.empty()) orders.AddOrder(*Table<cfg::TbTbIndustryOrder>().GetOrDefault(126), rivals.front()->familyId());
  if (rivals.size() > 1) orders.AddOrder(*Table<cfg::TbTbIndustryOrder>().GetOrDefault(129), rivals[1]->familyId());
  ui.Open<AffairMainUI>();
}

// A great house at the cap of its standing, before it breaks through: the court's longest order of long life, paying
// pills of two kinds, tells the cap's longest words in place of its prestige, beside a neighbour's 不老丸.
SHOT(AffairMainUIPillOrderAtTheCap) {
  Family& clan = StartNewWorld();
  clan.SetFamilyLevelId(GlobalDefines::TIER_望族);
  FamilyManager::Instance().ModifyPlayerInfluence(clan.GetInfluenceCap());
  IndustryOrderManager& orders = IndustryOrderManager::Instance();
  for (const auto& order : std::vector(orders.ActiveOrders()->begin(), orders.ActiveOrders()->end())) {
    orders.RemoveOrder(order.instance_id());
  }
  orders.AddOrder(*Table<cfg::TbTbIndustryOrder>().GetOrDefault(79), FamilyId{});
  const std::vector<Family*> rivals = FamilyManager::Instance().GetNpcFamilies();
  if (!rivals.empty()) orders.AddOrder(*Table<cfg::TbTbIndustryOrder>().GetOrDefault(260), rivals.front()->familyId());
  ui.Open<AffairMainUI>();
}

SHOT(AffairMainUIOpportunities) {
  StartNewWorld();
  ui.Open<AffairMainUI>({.openOpportunityTab = true});
  ui.Save("AffairMainUIOpportunities");
}

// The land registration of the second year, with its years left.
SHOT(AffairMainUILandRegistration) {
  StartNewWorld();
  GameEventManager::Instance().TryActivate(GameEventDefines::GraphId_田产入籍);
  ui.Open<AffairMainUI>({.openOpportunityTab = true});
}

}  // namespace qelmara
