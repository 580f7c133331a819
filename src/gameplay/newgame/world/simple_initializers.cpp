/*
 * Fills the sections of a new world that need little more than their blocks and a few starting
 * values. Each builder writes its own part of the root and calls none of the others. Most ignore
 * the choices; the seed, the origin and the guide switch are the ones read here.
 */
#include "gameplay/newgame/world/simple_initializers.h"

#include "config/tables/tb_role_gen_origin.h"
#include "config/tables/tb_trade_area.h"
#include "core/global_defines.h"
#include "core/random/game_rng.h"
#include "core/random/game_rng_manager.h"
#include "gameplay/buildings/science/science_helper.h"
#include "messages/economy/trade.h"
#include "messages/item.h"
#include "messages/joyful_news.h"
#include "messages/save/main.h"
#include "persistence/new_save_data.h"

// Asking for a mutable block creates it, which is all that an empty section needs.
namespace qelmara {
namespace {

// Each of these item types gets its own bag, all with the same number of open slots.
constexpr int kGoodsBagTypes[] = {2, 3, 4, 5};
constexpr int kFirstBagSlots = 15;
constexpr int kFirstGuestSeat = 1;

}  // namespace

void GameTurnInitializer::Initialize(msg::GameMainData& root, NewSaveData&) const {
  root.mutable_game_turn_module()->set_turn_index(1);
}

void RngInitializer::Initialize(msg::GameMainData& root, NewSaveData& choices) const {
  // A seed of 0 means that none was chosen, so a new one is made. Any other value is used as it
  // is, which lets a player repeat a world.
  GameRng::InitNew(choices.worldSeed != 0 ? choices.worldSeed : GameRng::CreateNewWorldSeed());
  // Saved after the seeding, so that the root receives the state of the new generator and not of
  // the one before it.
  GameRngManager::Instance().Save(root);
}

void GuideRedDotInitializer::Initialize(msg::GameMainData& root, NewSaveData&) const {
  root.mutable_guide_reddot_module();
}

void ItemInitializer::Initialize(msg::GameMainData& root, NewSaveData& choices) const {
  msg::ItemModule& items = *root.mutable_item_module();
  // The bags come before the money because the method returns early when there is none to give.
  for (const int itemType : kGoodsBagTypes) {
    msg::ItemGoodsBag& bag = *items.add_goods_bags();
    bag.set_item_type(itemType);
    bag.set_unlock_count(kFirstBagSlots);
  }

  const auto* origin = Table<cfg::TbRoleGenOrigin>().GetOrDefault(choices.selectOriginIndex);
  // An origin without a row simply brings no money here, while RoleInitializer throws for an
  // unknown id above 0. An origin that adds nothing gets no entry at all, rather than one with a
  // count of 0.
  if (origin == nullptr || origin->AddMoney <= 0) return;
  msg::ItemMoneyInfo& copper = *items.add_money_list();
  copper.set_template_id(GlobalDefines::item_铜币_ID);
  copper.set_count(origin->AddMoney);
}

void TradeInitializer::Initialize(msg::GameMainData& root, NewSaveData&) const {
  msg::TradeModule& trade = *root.mutable_trade_module();
  // One entry for each configured area, in table order, with nothing but its id set.
  for (const cfg::TradeArea& area : Table<cfg::TbTradeArea>().DataList()) trade.add_area_list()->set_area_id(area.Id);
}

void ButlerInitializer::Initialize(msg::GameMainData& root, NewSaveData&) const {
  root.mutable_butler_module()->set_refugee_team_count(1);
}

void RoamingMerchantInitializer::Initialize(msg::GameMainData& root, NewSaveData&) const {
  root.mutable_roaming_merchant_module();
}

void MapInitializer::Initialize(msg::GameMainData& root, NewSaveData&) const { root.mutable_map_module(); }

void MiniGameInitializer::Initialize(msg::GameMainData& root, NewSaveData&) const {
  // Creating the inner block creates the module around it as well.
  root.mutable_mini_game_module()->mutable_beg_game();
}

void MarryInitializer::Initialize(msg::GameMainData& root, NewSaveData&) const {
  // Both blocks belong to the same module: the second call finds the one that the first created.
  root.mutable_marry_module()->mutable_matchmaking_info();
  root.mutable_marry_module()->mutable_match_marry_info();
}

void JoyfulNewsInitializer::Initialize(msg::GameMainData& root, NewSaveData&) const {
  msg::JoyfulNewsModule& news = *root.mutable_joyfulnews_module();
  news.mutable_conception_news();
  news.mutable_birth_news();
  news.mutable_fortune_pick_news();
  news.mutable_crown_gift_news();
  news.mutable_death_news();
  news.mutable_brief_news();
  // These two blocks also need a counter, since an unset number would read as 0 and the sequences
  // start from 1.
  news.mutable_conception_bless()->set_next_sequence_index(1);
  news.mutable_funeral_tombstone()->set_next_sequence_index(1);
}

void CrownGiftInitializer::Initialize(msg::GameMainData& root, NewSaveData&) const {
  // Appends to the list instead of setting it, so a second run on the same root would list the
  // seat twice.
  root.mutable_crown_gift_module()->add_unlock_capping_ceremony_list(kFirstGuestSeat);
}

void KejuInitializer::Initialize(msg::GameMainData& root, NewSaveData&) const {
  root.mutable_keju_module()->mutable_keju_info();
}

void CourtInitializer::Initialize(msg::GameMainData& root, NewSaveData&) const {
  root.mutable_court_module()->mutable_court_info();
}

void AffairInitializer::Initialize(msg::GameMainData& root, NewSaveData&) const {
  // The first industry order gets instance id 1, which keeps 0, the value of an unset field, from
  // being a real order.
  root.mutable_affair_module()->mutable_industry_order_module()->set_next_instance_id(1);
}

void CalendarHouseholdInitializer::Initialize(msg::GameMainData& root, NewSaveData&) const {
  root.mutable_calendar_household_module()->mutable_year_state();
}

void ScienceInitializer::Initialize(msg::GameMainData& root, NewSaveData&) const {
  *root.mutable_science_module()->mutable_research_progress() = ScienceHelper::CreateDefaultProgress();
}

void GuideInitializer::Initialize(msg::GameMainData& root, NewSaveData& choices) const {
  // Written even when the guide is off, so the module exists either way.
  root.mutable_guide_module()->set_guide_enabled(choices.guideEnabled);
}

void VipInitializer::Initialize(msg::GameMainData& root, NewSaveData&) const { root.mutable_vip_module(); }

void CommercializationInitializer::Initialize(msg::GameMainData& root, NewSaveData&) const {
  root.mutable_commercialization_module();
}

}  // namespace qelmara
