/*
 * Runs industry orders from their issue at a year's start to delivery or lapse. The open orders
 * live in one module, created on first need or copied from the save. Years are counted down at a
 * turn's end, while lapsing and issuing wait for the next turn's start. Lapsed orders are cleared
 * before new ones are issued, since an open order blocks another from the same issuer. Delivery
 * checks the store, takes the goods, pays the reward and then removes the order. These steps
 * publish a change event; calling AddOrder or RemoveOrder directly does not.
 */
#include "gameplay/buildings/orders/industry_order_manager.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>
#include "base/diagnostics/log.h"
#include "base/rounding.h"
#include "config/tables/tb_item.h"
#include "config/tables/tb_tb_industry_order.h"
#include "config/tables/tb_trade_area.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/random/game_rng.h"
#include "core/random/pick_weighted.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/buildings/kinds/build_industry_node.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/lineage/chronicle/role_chronicle_service.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/markets/trade/trade_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "messages/court/affair_module.h"
#include "messages/economy/trade.h"
#include "messages/save/main.h"

namespace qelmara {

namespace {

using cfg::OrderIssuerType;

constexpr int kPermyriad = 10000;

// The news variant of an order whose goods the estate makes none of yet: it says they can be bought.
constexpr int kBoughtGoodsVariant = 1;

// The life story of the member whom a lapsed court order wounded.
constexpr int kLapseWoundStory = 210271;

// Whether the player's estate has a node that makes every good the row asks for.
bool EstateMakesAll(const cfg::IndustryOrder& row) {
  // Without a player family the answer is no. A row with no requirements counts as made, because
  // all_of is true on an empty list.
  const Family* family = FamilyManager::Instance().myFamily();
  if (family == nullptr) return false;
  const std::vector<BuildIndustryNode*> nodes = family->GetIndustryNodeBuildList();
  return std::ranges::all_of(row.Requirements, [&](const auto& requirement) {
    return std::ranges::any_of(
        nodes, [&](const BuildIndustryNode* node) { return node->specialtyItemId() == requirement.first; });
  });
}

// "胭脂米眼下在关陇、河洛集市有售；四鳃鲈眼下各处集市都没有。": the delivery goes only to the first market that sells a
// good, and a player far from the others never learns of them.
// `isTold` picks the goods.
std::string WhereSold(const cfg::IndustryOrder& row, const std::function<bool(int itemId, int count)>& isTold) {
  // Only the first three areas are named, followed by the full count: five sellers A to E read as
  // "A、B、C等5处".
  constexpr int kAreasNamed = 3;
  std::vector<std::string> lines;
  for (const auto& [itemId, count] : row.Requirements) {
    if (!isTold(itemId, count)) continue;
    const cfg::Item* item = Table<cfg::TbItem>().GetOrDefault(itemId);
    if (item == nullptr) continue;
    std::vector<std::string> areas;
    for (const msg::TradeAreaInfo& area : TradeManager::Instance().Module().area_list()) {
      const auto selling = [itemId](const msg::TradeGoodsState& state) {
        return state.item_id() == itemId && state.stock() > 0;
      };
      // An area without a config row has no name to show, so it is left out of both the names and
      // the count.
      const cfg::TradeArea* config = Table<cfg::TbTradeArea>().GetOrDefault(area.area_id());
      if (config != nullptr && std::ranges::any_of(area.goods_list(), selling)) areas.push_back(config->Name);
    }
    std::string where;
    for (std::size_t i = 0; i < areas.size() && i < kAreasNamed; ++i) where += (i > 0 ? "、" : "") + areas[i];
    if (areas.size() > kAreasNamed) where += "等" + std::to_string(areas.size()) + "处";
    lines.push_back(item->Name + (areas.empty() ? "眼下各处集市都没有" : "眼下在" + where + "集市有售"));
  }
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "；") + line;
  // With nothing to tell the result stays empty instead of becoming a lone full stop.
  return text.empty() ? text : text + "。";
}

// The goods that no node of the estate makes.
std::string WhereSoldUnmade(const cfg::IndustryOrder& row) {
  const Family* family = FamilyManager::Instance().myFamily();
  // With no player family the node list is empty, so every required good counts as unmade.
  const std::vector<BuildIndustryNode*> nodes =
      family != nullptr ? family->GetIndustryNodeBuildList() : std::vector<BuildIndustryNode*>{};
  return WhereSold(row, [&nodes](int itemId, int) {
    return std::ranges::none_of(nodes,
                                [itemId](const BuildIndustryNode* node) { return node->specialtyItemId() == itemId; });
  });
}

// The goods not yet in store in full.
std::string WhereSoldMissing(const cfg::IndustryOrder& row) {
  return WhereSold(row, [](int itemId, int count) { return ItemManager::Instance().GetCount(itemId) < count; });
}

}  // namespace

IndustryOrderManager::IndustryOrderManager() = default;
IndustryOrderManager::~IndustryOrderManager() = default;

// A new world's first order is the tutorial's to tell.
void IndustryOrderManager::GameInit() { ProcessYearStart(false); }

void IndustryOrderManager::GameTurnStart() { ProcessYearStart(true); }

// The count stops at 0 and the order stays listed until the next GameTurnStart lapses it. An order
// placed at a turn's start with a deadline of 1 reaches 0 at that turn's end, so it can be filled
// in that one year only.
void IndustryOrderManager::GameTurnEnd() {
  if (module_ == nullptr || module_->active_orders().empty()) return;
  for (msg::IndustryOrderActive& order : *module_->mutable_active_orders()) {
    if (order.remain_turns() > 0) order.set_remain_turns(order.remain_turns() - 1);
  }
  PublishChanged();
}

void IndustryOrderManager::Load(msg::GameMainData& data) {
  msg::IndustryOrderModule& saved = *data.mutable_affair_module()->mutable_industry_order_module();
  // Ids start at 1, because GetOrder treats 0 and below as no order.
  if (saved.next_instance_id() < 1) saved.set_next_instance_id(1);
  // The manager works on its own copy, so later changes reach the save data only through Save.
  module_ = std::make_unique<msg::IndustryOrderModule>(saved);
}

void IndustryOrderManager::Save(msg::GameMainData& data) {
  msg::IndustryOrderModule& saved = *data.mutable_affair_module()->mutable_industry_order_module();
  // With no module an empty one is written, which clears whatever order data was there before.
  saved = module_ != nullptr ? *module_ : msg::IndustryOrderModule{};
}

// Leaves an existing module alone, so loaded orders survive the year start that calls this.
void IndustryOrderManager::EnsureModule() {
  if (module_ != nullptr) return;
  module_ = std::make_unique<msg::IndustryOrderModule>();
  module_->set_next_instance_id(1);
}

// ---- Queries

const google::protobuf::RepeatedPtrField<msg::IndustryOrderActive>* IndustryOrderManager::ActiveOrders() const {
  return module_ != nullptr ? &module_->active_orders() : nullptr;
}

// The pointer leads into the module's own list. Do not use it after the order is removed or after
// a load replaces the module.
const msg::IndustryOrderActive* IndustryOrderManager::GetOrder(int instanceId) const {
  if (instanceId <= 0 || module_ == nullptr) return nullptr;
  for (const msg::IndustryOrderActive& order : module_->active_orders()) {
    if (order.instance_id() == instanceId) return &order;
  }
  return nullptr;
}

// Gives null for a null order and for a template id without a row, so callers can pass the result
// of GetOrder straight in and check once.
const cfg::IndustryOrder* IndustryOrderManager::GetTemplate(const msg::IndustryOrderActive* order) {
  return order != nullptr ? Table<cfg::TbTbIndustryOrder>().GetOrDefault(order->template_id()) : nullptr;
}

// Each good is compared with the store on its own. An order whose row has no requirements can be
// filled at once, while one without a template never can.
bool IndustryOrderManager::HasEnoughRequirements(const msg::IndustryOrderActive* order) {
  const cfg::IndustryOrder* row = GetTemplate(order);
  if (row == nullptr) return false;
  return std::ranges::all_of(row->Requirements, [](const auto& requirement) {
    return ItemManager::Instance().GetCount(requirement.first) >= requirement.second;
  });
}

bool IndustryOrderManager::NeedShowOrderCompletableRedDot() const {
  if (module_ == nullptr) return false;
  return std::ranges::any_of(module_->active_orders(),
                             [](const msg::IndustryOrderActive& order) { return HasEnoughRequirements(&order); });
}

// One turn left means that GameTurnEnd takes the count to 0 and the following turn start lapses
// the order. The issuer is read from the order itself, so no template is needed to find it.
const msg::IndustryOrderActive* IndustryOrderManager::GetCourtOrderExpiringNextTurn() const {
  if (module_ == nullptr) return nullptr;
  for (const msg::IndustryOrderActive& order : module_->active_orders()) {
    if (order.issuer_type() == static_cast<int>(OrderIssuerType::朝廷) && order.remain_turns() == 1) return &order;
  }
  return nullptr;
}

// ---- Completion

bool IndustryOrderManager::TryComplete(int instanceId) {
  const msg::IndustryOrderActive* order = GetOrder(instanceId);
  const cfg::IndustryOrder* row = GetTemplate(order);
  // An unknown id, a missing template and short stock all end here, before anything is taken or
  // paid.
  if (row == nullptr || !HasEnoughRequirements(order)) return false;

  // All goods were checked above, so a shortage of a later good cannot leave the order half paid.
  for (const auto& [itemId, count] : row->Requirements) ItemManager::Instance().TryRemoveItem(itemId, count);
  ApplyReward(*row);
  // The order pointer is dead after this call. The row belongs to the config table and does not
  // depend on the order.
  RemoveOrder(instanceId);
  PublishChanged();
  return true;
}

void IndustryOrderManager::ApplyReward(const cfg::IndustryOrder& row) {
  // Court orders pay influence and no copper, even when their influence is 0. The item rewards
  // below apply to both kinds of issuer.
  if (row.IssuerType == OrderIssuerType::朝廷) {
    if (row.RewardInfluence > 0) FamilyManager::Instance().ModifyPlayerInfluence(row.RewardInfluence);
  } else if (const int copper = CalcFamilyRewardCopper(&row); copper > 0) {
    ItemProtocol::AddItem(GlobalDefines::item_铜币_ID, copper);
  }
  for (const auto& [itemId, count] : row.RewardItems) {
    if (count >= 1) ItemProtocol::AddItem(itemId, count);
  }
}

// Adds up count times list price in 64 bits, then multiplies before dividing so that the half is
// not lost. Three goods at 101 are worth 303, and 303 * 15000 / 10000 = 454 with the fraction
// dropped. The result is never negative, and an order not issued by a clan gives 0.
int IndustryOrderManager::CalcFamilyRewardCopper(const cfg::IndustryOrder* row) {
  if (row == nullptr || row->IssuerType != OrderIssuerType::世家) return 0;
  std::int64_t worth = 0;
  for (const auto& [itemId, count] : row->Requirements) worth += std::int64_t{count} * GetItemCostPrice(itemId);
  const std::int64_t reward = worth * IndustryOrderDefines::FamilyRewardPriceCoefPermyriad / kPermyriad;
  return std::max(SaturateToInt(reward), 0);
}

// A good without an item row adds nothing to the worth.
int IndustryOrderManager::GetItemCostPrice(int itemId) {
  const cfg::Item* item = Table<cfg::TbItem>().GetOrDefault(itemId);
  return item != nullptr ? item->Price.Count : 0;
}

// Walks the short goods in the row's order and passes over one that no market sells, so the area
// found may belong to a later good. The result is 0 when there is no template, nothing is short,
// or none of the short goods is on sale.
int IndustryOrderManager::FindFirstMarketAreaForMissingRequirement(const msg::IndustryOrderActive* order) {
  const cfg::IndustryOrder* row = GetTemplate(order);
  if (row == nullptr) return 0;
  for (const auto& [itemId, count] : row->Requirements) {
    if (ItemManager::Instance().GetCount(itemId) >= count) continue;
    if (const int areaId = FindFirstMarketAreaSelling(itemId); areaId != 0) return areaId;
  }
  return 0;
}

// An area that lists the good with no stock left is passed over. Areas are tried in the trade
// module's order, and 0 stands for no seller.
int IndustryOrderManager::FindFirstMarketAreaSelling(int itemId) {
  for (const msg::TradeAreaInfo& area : TradeManager::Instance().Module().area_list()) {
    const auto& goods = area.goods_list();
    const auto selling = [itemId](const msg::TradeGoodsState& state) {
      return state.item_id() == itemId && state.stock() > 0;
    };
    if (std::ranges::any_of(goods, selling)) return area.area_id();
  }
  return 0;
}

// ---- The year's start

void IndustryOrderManager::ProcessYearStart(bool tellTheNews) {
  // The steps below read module_ without a null check, so it has to exist first.
  EnsureModule();
  ProcessExpiredOrders();
  TryIssueCourtOrder(tellTheNews);
  TryIssueFamilyOrders();
  if (tellTheNews) {
    // Comes after issuing, so a clan's order placed a moment ago with a deadline of 1 is still
    // told in its only year.
    TellOrdersDueThisYear();
    JoyfulNewsManager::Instance().CollectOrderPillSourceBrief();
  }
  PublishChanged();
}

void IndustryOrderManager::ProcessExpiredOrders() {
  // Lapsed orders are copied out first. HandleExpiredOrder removes entries from the list being
  // walked here, and the reference it gets must stay valid after that removal.
  std::vector<msg::IndustryOrderActive> expired;
  for (const msg::IndustryOrderActive& order : module_->active_orders()) {
    if (order.remain_turns() < 1) expired.push_back(order);
  }
  for (const msg::IndustryOrderActive& order : expired) HandleExpiredOrder(order);
}

void IndustryOrderManager::HandleExpiredOrder(const msg::IndustryOrderActive& order) {
  // Without a template there is neither punishment nor news, but the order is still removed below;
  // otherwise it would come up as lapsed at every year's start.
  const cfg::IndustryOrder* row = GetTemplate(&order);
  if (row != nullptr && row->IssuerType == OrderIssuerType::朝廷) ApplyCourtFailPunishment(*row);
  // A clan's order lapses without cost, but an order gone from the list with no word reads as lost.
  if (row != nullptr && row->IssuerType != OrderIssuerType::朝廷 && order.issuer_family_id() != 0) {
    JoyfulNewsManager::Instance().TryAddBrief(cfg::JoyfulBriefType::世家订单作罢,
                                              {.familyId = order.issuer_family_id(), .extraName = row->Name},
                                              JoyfulNewsManager::Dedupe::None);
  }
  RemoveOrder(order.instance_id());
}

void IndustryOrderManager::ApplyCourtFailPunishment(const cfg::IndustryOrder& row) {
  const Family* player = FamilyManager::Instance().myFamily();
  if (player == nullptr) return;
  std::vector<RoleId> living;
  for (const RoleId id : player->aliveRoleList()) {
    const RoleBasic* role = RoleManager::Instance().GetRole(id);
    if (role != nullptr && !role->isDead()) living.push_back(id);
  }
  // An empty list would give the draw below an upper end of -1.
  if (living.empty()) return;
  const RoleId victimId = living[GameRng::Range(0, static_cast<int>(living.size()) - 1)];
  // The victim is drawn once. If that member already bears the wound, nothing more happens: no
  // second draw, no news and no story.
  if (!RoleManager::Instance().GetRole(victimId)->HasTrait(GlobalDefines::特质_身受重伤)) {
    RoleProtocol::ModifyTrait(victimId, 0, GlobalDefines::特质_身受重伤);
    // The wound comes as the year turns; without the order's name the news would tell it with no cause.
    JoyfulNewsManager::Instance().TryAddBrief(cfg::JoyfulBriefType::朝廷订单逾期,
                                              {.roleId = victimId, .extraName = row.Name});
    // The news is the year's, while the wound is told again every year after: the life keeps its cause.
    RoleChronicleService::PushStory(victimId, kLapseWoundStory);
  }
}

void IndustryOrderManager::TryIssueCourtOrder(bool tellTheNews) {
  if (HasActiveCourtOrder()) return;
  // The roll runs from 0 to 9999, so with the chance at 10000 it always passes. This line only
  // starts to hold orders back if the chance is lowered.
  if (GameRng::RangeExclusive(0, kPermyriad) >= IndustryOrderDefines::IssueCourtChancePermyriad) return;
  const cfg::IndustryOrder* row = PickRandomTemplate(static_cast<int>(OrderIssuerType::朝廷));
  if (row == nullptr) return;
  // Family id 0 means that no clan stands behind the order.
  AddOrder(*row, 0);
  // Its lapse wounds a member, so the year's news tells of it as it comes, not only a red dot.
  if (tellTheNews) {
    // If the estate makes all the goods, extraName is the order's name alone. Otherwise the other
    // variant is used, and extraName holds the name and the market text with a bar between them.
    JoyfulNewsManager::Instance().TryAddBrief(
        cfg::JoyfulBriefType::朝廷订单下达,
        EstateMakesAll(*row) ? JoyfulNewsManager::BriefSubject{.extraName = row->Name}
                             : JoyfulNewsManager::BriefSubject{.variant = kBoughtGoodsVariant,
                                                               .extraName = row->Name + "|" + WhereSoldUnmade(*row)});
  }
}

void IndustryOrderManager::TryIssueFamilyOrders() {
  FamilyManager& families = FamilyManager::Instance();
  const Family* player = families.myFamily();
  if (player == nullptr) return;
  // Placing an order changes no land, so the list stays valid; it is copied all the same.
  const std::vector<FamilyId> neighbours = families.GetLandNearbyFamilies(player->familyId());
  for (const FamilyId id : neighbours) {
    const Family* neighbour = id != 0 ? families.GetNpcFamily(id) : nullptr;
    // Passes over neighbours that have no NPC family, are no estate or still have an order open.
    // The open orders are read afresh for each id, so a family listed twice cannot get two orders
    // in one pass.
    if (neighbour == nullptr || !neighbour->IsNpcEstate() || HasActiveOrderForFamily(id)) continue;
    // Each neighbour rolls on its own: 0 to 4999 places an order and 5000 to 9999 does not, an
    // even chance.
    if (GameRng::RangeExclusive(0, kPermyriad) >= IndustryOrderDefines::IssueChancePermyriad) continue;
    if (const cfg::IndustryOrder* row = PickRandomTemplate(static_cast<int>(OrderIssuerType::世家))) AddOrder(*row, id);
  }
}

// The year's news tells each order in its last year, with whether its goods are in store: only the court's is asked
// about before the year ends, where one tap past the question let it lapse, and a neighbour's lapsed with no word
// before it, though its goods often lay in store all along.
void IndustryOrderManager::TellOrdersDueThisYear() const {
  for (const msg::IndustryOrderActive& order : module_->active_orders()) {
    const cfg::IndustryOrder* row = GetTemplate(&order);
    if (row == nullptr || order.remain_turns() != 1) continue;
    const bool court = row->IssuerType == OrderIssuerType::朝廷;
    if (!court && order.issuer_family_id() == 0) continue;
    // A court order of one year was told as it came.
    if (court && row->DeadlineTurns == 1) continue;
    // Goods in store give variant 0 and the bare name. Short goods give the other variant, with
    // the markets for the missing ones after the bar.
    const bool isHeld = HasEnoughRequirements(&order);
    JoyfulNewsManager::Instance().TryAddBrief(
        court ? cfg::JoyfulBriefType::朝廷订单将满 : cfg::JoyfulBriefType::世家订单将满,
        {.variant = isHeld ? 0 : kBoughtGoodsVariant,
         .familyId = court ? 0 : order.issuer_family_id(),
         .extraName = isHeld ? row->Name : row->Name + "|" + WhereSoldMissing(*row)});
  }
}

// Gathers this issuer's rows whose turn window is open, then draws one by weight. Both ends of the
// window count: MinTurn 5 and MaxTurn 10 admit turns 5 to 10.
const cfg::IndustryOrder* IndustryOrderManager::PickRandomTemplate(int issuerType) {
  const int turn = CurrentTurn();
  std::vector<const cfg::IndustryOrder*> candidates;
  for (const cfg::IndustryOrder& row : Table<cfg::TbTbIndustryOrder>().DataList()) {
    if (static_cast<int>(row.IssuerType) != issuerType || row.MinTurn > turn) continue;
    // A MaxTurn below 1 sets no upper end.
    if (row.MaxTurn >= 1 && row.MaxTurn < turn) continue;
    candidates.push_back(&row);
  }
  // A row without a weight still comes up now and then.
  const auto* picked = PickWeighted(candidates, [](const cfg::IndustryOrder* row) { return std::max(row->Weight, 1); });
  // Null when no row fits the turn; both callers then place no order.
  return picked != nullptr ? *picked : nullptr;
}

void IndustryOrderManager::AddOrder(const cfg::IndustryOrder& row, FamilyId issuerFamilyId) {
  EnsureModule();
  const int id = std::max(module_->next_instance_id(), 1);
  // Ids are never reused, so a counter at the limit, which only a damaged slot holds, has none left.
  if (id == std::numeric_limits<int>::max()) {
    return LogError("[IndustryOrderManager] 订单编号已用尽，不再发布新订单。templateId={}", row.Id);
  }
  // The check above keeps id + 1 from overflowing, so the last id handed out is one below the int
  // limit.
  module_->set_next_instance_id(id + 1);
  msg::IndustryOrderActive& order = *module_->add_active_orders();
  order.set_instance_id(id);
  order.set_template_id(row.Id);
  // The issuer is stored with the order, so the checks for open orders need no template lookup.
  order.set_issuer_type(static_cast<int>(row.IssuerType));
  order.set_issuer_family_id(issuerFamilyId);
  order.set_remain_turns(row.DeadlineTurns);
}

void IndustryOrderManager::RemoveOrder(int instanceId) {
  if (module_ == nullptr) return;
  auto& orders = *module_->mutable_active_orders();
  // Ids are unique, so the search ends at the first match. An unknown id changes nothing.
  for (int index = orders.size() - 1; index >= 0; --index) {
    if (orders[index].instance_id() == instanceId) {
      orders.DeleteSubrange(index, 1);
      return;
    }
  }
}

bool IndustryOrderManager::HasActiveCourtOrder() const {
  return module_ != nullptr && std::ranges::any_of(module_->active_orders(), [](const auto& order) {
           return order.issuer_type() == static_cast<int>(OrderIssuerType::朝廷);
         });
}

// Both the issuer type and the family id must match, so a court order never blocks a clan's.
bool IndustryOrderManager::HasActiveOrderForFamily(FamilyId familyId) const {
  return module_ != nullptr && std::ranges::any_of(module_->active_orders(), [familyId](const auto& order) {
           return order.issuer_type() == static_cast<int>(OrderIssuerType::世家) &&
                  order.issuer_family_id() == familyId;
         });
}

void IndustryOrderManager::PublishChanged() { Publish(IndustryOrdersChangedEvent{}); }

}  // namespace qelmara
