/*
 * Holds the markets' arithmetic as static functions without state of their own: configuration
 * rows, buildings and the caller's area record go in, and prices, levels or a rewritten record
 * come out. RefreshAreaSeason is the main path: it counts what the finished industry nodes in an
 * area supply, turns that stock into a season bias and notes which node gave how much. That bias
 * and a short-term one later set the buying price, from which the selling price is reached by
 * taking off tax. RegressShortBias lets the short-term bias fade step by step.
 */
#include "gameplay/markets/trade/trade_component.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <tuple>
#include "base/ranges.h"
#include "base/rounding.h"
#include "config/tables/tb_build_main.h"
#include "config/tables/tb_building_industry_node_main.h"
#include "config/tables/tb_building_market_single.h"
#include "config/tables/tb_item.h"
#include "config/tables/tb_trade_area.h"
#include "core/global_defines.h"
#include "core/random/game_rng.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_industry_node.h"

namespace qelmara {

namespace {

constexpr std::int64_t kWholeBp = 10000;

// Applies a change in basis points: 200 at +1500 gives 200 * 11500 / 10000 = 230. The fraction is
// cut off, so 33 at -1000 gives 29. A base of 0, or a change of -10000 or lower, still ends at 1.
// The 64-bit rate makes the product wide.
int ScalePrice(int price, std::int64_t changeBp) {
  return std::max(SaturateToInt(price * (kWholeBp + changeBp) / kWholeBp), 1);
}

int ClampBias(std::int64_t bias) {
  // Saturates before clamping, so a value beyond the integer range lands on the nearer limit
  // instead of wrapping round.
  return std::clamp(SaturateToInt(bias), -GlobalDefines::TRADE_BIAS_CLAMP_BP, GlobalDefines::TRADE_BIAS_CLAMP_BP);
}

int TotalOf(std::span<const TradeComponent::NodeSupply> nodes) {
  int total = 0;
  for (const auto& node : nodes) total += node.count;
  return total;
}

}  // namespace

const cfg::TradeArea* TradeComponent::GetTradeAreaCfg(int areaId) {
  return Table<cfg::TbTradeArea>().GetOrDefault(areaId);
}

const cfg::TradeArea* TradeComponent::GetTradeAreaByMarketBuild(BuildUnitId marketUnitId) {
  return FindIf(Table<cfg::TbTradeArea>().DataList(), [&](const auto& area) { return area.MarketId == marketUnitId; });
}

const cfg::TradeArea* TradeComponent::GetTradeAreaByPos(Cell cell) {
  // Height is left out of the comparison, so a cell matches whatever its z.
  const auto isTheCell = [&](const cfg::BeanVector3& pos) { return pos.X == cell.x && pos.Y == cell.y; };
  return FindIf(Table<cfg::TbTradeArea>().DataList(),
                [&](const auto& area) { return std::ranges::any_of(area.PosList, isTheCell); });
}

// A sorted list rather than a hashed set: it is made anew for each area every season, and searched only for the nodes.
std::vector<Cell> TradeComponent::SortedCellsOf(const cfg::TradeArea& area) {
  std::vector<Cell> cells;
  cells.reserve(area.PosList.size());
  for (const cfg::BeanVector3& pos : area.PosList) cells.push_back({pos.X, pos.Y});
  std::ranges::sort(cells, CellBefore);
  return cells;
}

// The sort and the search must share this order, or the binary search may miss cells. Here z
// counts too: a node is found only if its z equals the one Cell gives to the listed positions.
bool TradeComponent::CellBefore(Cell a, Cell b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); }

std::vector<int> TradeComponent::GetNpcIndustryNodePool(Cell mansionCell) {
  const cfg::TradeArea* area = GetTradeAreaByPos(mansionCell);
  return area != nullptr && !area->IndustryNodeIdList.empty() ? area->IndustryNodeIdList : CollectAllIndustryNodeIds();
}

std::vector<int> TradeComponent::CollectAllIndustryNodeIds() {
  std::vector<int> ids;
  for (const cfg::BuildMain* row : Table<cfg::TbBuildMain>().GetDataListBybuild_type(cfg::BuildType::产业节点)) {
    // A building of the node type without a row in the node table is passed over.
    if (Table<cfg::TbBuildingIndustryNodeMain>().GetOrDefault(row->Id) != nullptr) ids.push_back(row->Id);
  }
  return ids;
}

int TradeComponent::GetFundPoolMax(int marketLevel) {
  // A level without a row gives a fund of 0 here, while GetUpgradeConsume answers with no price at
  // all, so that callers can tell it from a free upgrade.
  const auto* row = Table<cfg::TbBuildingMarketSingle>().GetOrDefault(marketLevel);
  return row != nullptr ? row->MaxMoney : 0;
}

std::optional<cfg::ItemPrice> TradeComponent::GetUpgradeConsume(int currentLevel) {
  const auto* row = Table<cfg::TbBuildingMarketSingle>().GetOrDefault(currentLevel);
  return row != nullptr ? std::optional(row->LvUpNeedConsume) : std::nullopt;
}

int TradeComponent::GetNextLevelFundPoolMax(int currentLevel, int maxLevel) {
  return currentLevel < maxLevel ? GetFundPoolMax(currentLevel + 1) : -1;
}

int TradeComponent::GetSellTaxBp(bool occupied) {
  return occupied ? GlobalDefines::TRADE_TAX_OCCUPIED_BP : GlobalDefines::TRADE_TAX_UNOCCUPIED_BP;
}

int TradeComponent::CalcDisplayBuyPrice(int itemId, int seasonBiasBp, int shortBiasBp) {
  const cfg::Item* item = Table<cfg::TbItem>().GetOrDefault(itemId);
  const int base = item != nullptr ? std::max(item->Price.Count, 0) : 0;
  // The two biases are added and applied once, not one upon the other: +1500 and -500 on a base of
  // 200 give 220. An unknown item has base 0 and so costs 1.
  return ScalePrice(base, std::int64_t{seasonBiasBp} + shortBiasBp);
}

// The tax is a negative change on the buying price: 220 at a tax of 1000 brings 198.
int TradeComponent::CalcSellReceivePrice(int buyPrice, int taxBp) { return ScalePrice(buyPrice, -taxBp); }

// Wide, since a damaged slot can hold a season start at either integer limit.
int TradeComponent::GetYearsUntilRestock(int currentTurn, int seasonStartTurn) {
  // Never shows less than one year, even when the season is already due.
  return std::max(
      SaturateToInt(std::int64_t{seasonStartTurn} + GlobalDefines::TRADE_SEASON_YEARS - std::int64_t{currentTurn}), 1);
}

bool TradeComponent::ShouldRefreshSeason(int currentTurn, int seasonStartTurn) {
  return std::int64_t{currentTurn} - seasonStartTurn >= GlobalDefines::TRADE_SEASON_YEARS;
}

// Replaces the funds and the whole goods list, so the short-term biases of the old entries go with
// them. It does not touch the season's start, nor does it ask whether a refresh is due; that is
// the question ShouldRefreshSeason answers.
void TradeComponent::RefreshAreaSeason(msg::TradeAreaInfo& area, const cfg::TradeArea& row) {
  // A level below 1 is read as 1, so the fund comes from the first level's row.
  const int marketLevel = std::max(BuildManager::Instance().buildInfoComponent().GetBuildLv(row.MarketId), 1);
  area.set_fund_pool_remain(GetFundPoolMax(marketLevel));
  area.clear_goods_list();

  // The area's nodes once, rather than every building of the world for each good.
  const std::vector<Cell> cells = SortedCellsOf(row);
  std::vector<const BuildIndustryNode*> areaNodes;
  for (const BuildIndustryNode* node : BuildManager::Instance().GetIndustryNodeBuildList()) {
    if (std::ranges::binary_search(cells, node->pos(), CellBefore)) areaNodes.push_back(node);
  }
  for (const int itemId : CollectSpecialtyItemIds()) {
    // Goods that no node supplies still get an entry, with stock 0 and the bias of the scarcest
    // goods.
    const std::vector<NodeSupply> nodes = CollectNodeSupplyCounts(itemId, areaNodes);
    const int stock = TotalOf(nodes);
    msg::TradeGoodsState& goods = *area.add_goods_list();
    goods.set_item_id(itemId);
    goods.set_stock(stock);
    goods.set_season_bias_bp(RollSeasonBiasBp(stock));
    // The units handed out equal the nodes' total here, so each exact share is the node's own
    // count.
    for (msg::TradeSupplySource& source : DistributeSupply(nodes, stock))
      *goods.add_supply_sources() = std::move(source);
  }
}

std::vector<int> TradeComponent::CollectSpecialtyItemIds() {
  // The set drops duplicates: two kinds of node with the same specialty make one entry in the
  // goods list.
  std::set<int> ids;
  for (const auto& kind : Table<cfg::TbBuildingIndustryNodeMain>().DataList()) {
    if (kind.SpecialtyItemId > 0) ids.insert(kind.SpecialtyItemId);
  }
  return ToVector(ids);
}

std::vector<TradeComponent::NodeSupply> TradeComponent::CollectNodeSupplyCounts(
    int itemId, std::span<const BuildIndustryNode* const> areaNodes) {
  std::vector<NodeSupply> nodes;
  for (const BuildIndustryNode* node : areaNodes) {
    // Nodes still under construction supply nothing, and those with no count are left out of the
    // list, so they are not named as sources.
    if (node->specialtyItemId() != itemId || !node->IsConstructionComplete()) continue;
    if (const int count = node->GetEffectiveMarketListCount(); count > 0) nodes.push_back({node->unitId(), count});
  }
  return nodes;
}

int TradeComponent::RollSeasonBiasBp(int stock) {
  using namespace GlobalDefines;
  // The base is clamped before the noise is added. Otherwise a very large stock would push it so
  // far down that the noise could no longer move the result off the lower limit.
  const int base = ClampBias(TRADE_BIAS_LIMIT_BP - std::int64_t{TRADE_BIAS_PER_N_BP} * stock);
  // The upper bound is exclusive, so the 1 added makes the noise reach equally far both ways. The
  // second clamp takes back what it carries past the limits.
  return ClampBias(base + GameRng::RangeExclusive(-TRADE_BIAS_NOISE_BP, TRADE_BIAS_NOISE_BP + 1));
}

// Gives each node the whole part of its share, then hands out the rest by the largest fractions.
// For 5 units over counts 3, 2, 2 the shares are 2.14, 1.43 and 1.43; the whole parts make 4, and
// the last unit goes to the second node, the first of the equal fractions, for 2, 2, 1.
std::vector<msg::TradeSupplySource> TradeComponent::DistributeSupply(std::span<const NodeSupply> nodes, int units) {
  const int total = TotalOf(nodes);
  if (units <= 0 || total <= 0) return {};

  std::vector<int> shares;
  std::vector<double> remainders;
  for (const NodeSupply& node : nodes) {
    const double exact = static_cast<double>(units) * node.count / total;
    shares.push_back(TruncateToInt(exact));
    remainders.push_back(exact - shares.back());
  }
  // Each node lost less than one unit to truncation, so fewer units are left than there are nodes.
  // A served node's remainder drops to -1, below any real fraction, so it gets no second unit.
  for (int left = units - std::reduce(shares.begin(), shares.end()); left > 0; --left) {
    const auto largest = std::ranges::max_element(remainders);
    ++shares[largest - remainders.begin()];
    *largest = -1;
  }

  std::vector<msg::TradeSupplySource> sources;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (shares[i] <= 0) continue;
    msg::TradeSupplySource& source = sources.emplace_back();
    source.set_build_unit_id(nodes[i].unitId);
    source.set_contribute_count(shares[i]);
  }
  return sources;
}

void TradeComponent::RegressShortBias(msg::TradeAreaInfo& area) {
  const int step = GlobalDefines::TRADE_SHORT_BIAS_REGRESS_BP;
  for (msg::TradeGoodsState& goods : *area.mutable_goods_list()) {
    // Moves the bias toward 0 by at most one step and never past it. With a step of 100, 250 goes
    // to 150, 50 and then 0, and -30 goes straight to 0. The step must not be negative, since the
    // clamp needs its bounds in order.
    goods.set_short_bias_bp(goods.short_bias_bp() - std::clamp(goods.short_bias_bp(), -step, step));
  }
}

}  // namespace qelmara
