/*
 * Upgrades a group of buildings in one action. BuildOneClickMaxPlan collects the finished
 * buildings below their maximum and prices two options without changing anything. The partial
 * option spends the copper at hand one level at a time, lowest building first; the full one climbs
 * as far as GetClimbToPlayMax allows and covers missing copper with yuanbao. Both take payment
 * before ApplyOneClickTargetLevels sets the levels, redraws the map and publishes one event per
 * building raised.
 */
#include "gameplay/buildings/build_protocol.h"

#include <fmt/format.h>
#include <algorithm>
#include <tuple>
#include "base/ranges.h"
#include "base/rounding.h"
#include "core/audio/audio_engine.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "gameplay/buildings/build_events.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/build_utils.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/map/map_drawer.h"

namespace qelmara {

namespace {

using Kind = BuildProtocol::OneClickMaxKind;
using Plan = BuildProtocol::OneClickMaxPlan;

// A building and the level planned for it so far.
struct OneClickWork {
  bool IsCapped() const { return BuildUtils::IsPlayMaxLevelAt(build, level); }
  int NextCost() const { return BuildUtils::GetNextLevelCopperCost(build, level); }

  const BuildBasic* build;
  BuildUnitId unitId;
  int level;
};

// The lower level goes first and the unit id breaks ties, so the same buildings always give the
// same plan. Unit 9 at level 2 comes before unit 4 at level 3, but after unit 4 at level 2.
bool CompareOneClickWork(const OneClickWork& a, const OneClickWork& b) {
  return std::tie(a.level, a.unitId) < std::tie(b.level, b.unitId);
}

std::vector<OneClickWork> CollectWork(std::span<const BuildUnitId> unitIds) {
  std::vector<OneClickWork> work;
  for (const BuildUnitId unitId : unitIds) {
    const BuildBasic* build = BuildManager::Instance().GetBuild(unitId);
    if (build != nullptr && build->IsConstructionComplete() && !BuildUtils::IsPlayMaxLevel(build)) {
      work.push_back({build, unitId, build->level()});
    }
  }
  return work;
}

// Searches afresh for every step, because each planned level can change which building is lowest.
// The pointer leads into the vector, so the vector must not grow while it is in use.
OneClickWork* FindLowestUncapped(std::vector<OneClickWork>& work) {
  OneClickWork* lowest = nullptr;
  for (OneClickWork& entry : work) {
    if (!entry.IsCapped() && (lowest == nullptr || CompareOneClickWork(entry, *lowest))) lowest = &entry;
  }
  return lowest;
}

// Stops at the first step that is too dear, and does not look for a cheaper one.
void PlanPartial(Plan& plan, std::vector<OneClickWork> work, int copper) {
  // The list is this function's own copy, so raising the planned levels does not disturb the
  // entries that PriceFull reads next.
  std::ranges::stable_sort(work, CompareOneClickWork);
  // Needs at least one entry; BuildOneClickMaxPlan returns early when there is none.
  const int firstCost = work.front().NextCost();

  int spent = 0;
  while (OneClickWork* lowest = FindLowestUncapped(work)) {
    const int cost = lowest->NextCost();
    // With 100 copper and two buildings whose next levels cost 40 and then 70, the loop buys 40
    // and 40 and stops at 70, as only 20 is left. Comparing with the remainder also avoids adding
    // up to an overflow. A cost below 1 ends the plan too.
    if (cost < 1 || cost > copper - spent) break;
    ++lowest->level;
    spent += cost;
  }

  // If even the first step is too dear, the plan shows its price with no target levels: 30 copper
  // against a cost of 40 reports 40. TryExecuteOneClickPartial then checks that price and stops.
  plan.partialCopperCost = spent > 0 ? spent : firstCost;
  for (const OneClickWork& entry : work) {
    if (entry.level > entry.build->level()) plan.targetLevels[entry.unitId] = entry.level;
    if (!entry.IsCapped()) ++plan.partialRemainNotMaxCount;
  }
  plan.partialUpgradeBuildCount = CountOf(plan.targetLevels);
}

void PriceFull(Plan& plan, const std::vector<OneClickWork>& work, int copper) {
  int total = 0;
  for (const OneClickWork& entry : work) total = SaturatingAdd(total, BuildUtils::GetCopperCostToPlayMax(entry.build));

  // Uses all the copper the player has, up to the total, and turns the rest into yuanbao, rounded
  // up. For a total of 1000 with 300 copper and a rate of 200, the price is 300 copper and 4
  // yuanbao, since 700 / 200 is 3.5.
  plan.fullCopperCost = std::clamp(copper, 0, total);
  const auto shortfall = static_cast<float>(total - plan.fullCopperCost);
  plan.fullYuanbaoCost = CeilToInt(shortfall / static_cast<float>(BuildProtocol::GetCopperPerYuanbao()));
}

void PublishUpgrade(Kind kind, BuildUnitId unitId) {
  switch (kind) {
    case Kind::Industry:
      return Publish(IndustryNodeUpgradeEvent{unitId});
    case Kind::Resource:
      return Publish(ResourceBuildEvent{ResourceBuildEvent::EventType::Upgrade, unitId});
    case Kind::Process:
      return Publish(ProcessBuildEvent{ProcessBuildEvent::EventType::Upgrade, unitId});
    case Kind::School:
      return Publish(SchoolEvent{SchoolEvent::EventType::Upgrade, unitId});
  }
}

void ApplyOneClickTargetLevels(const Plan& plan) {
  for (const auto& [unitId, target] : plan.targetLevels) {
    BuildBasic* build = BuildManager::Instance().GetBuild(unitId);
    // A building that is gone or already at the target is passed over, so a level is never lowered
    // and no event goes out for it.
    if (build == nullptr || build->level() >= target) continue;
    build->SetBuildLv(target);
    MapDrawer::DrawBuild(unitId);
    PublishUpgrade(plan.kind, unitId);
  }
}

// Nothing is taken unless both can be paid.
bool PayInBothCurrencies(int copper, int yuanbao) {
  const std::array both{cfg::ItemPrice{GlobalDefines::item_铜币_ID, copper},
                        cfg::ItemPrice{GlobalDefines::item_元宝_ID, yuanbao}};
  // Drops amounts of zero, so a purchase that copper covers alone involves no yuanbao. The first
  // all_of finishes checking both prices before the second starts to take them.
  const auto prices = Filter(both, [](cfg::ItemPrice price) { return price.Count > 0; });
  return std::ranges::all_of(prices, ItemProtocol::CheckItemEnough) &&
         std::ranges::all_of(prices, [](cfg::ItemPrice price) { return ItemManager::Instance().TryRemoveItem(price); });
}

}  // namespace

bool BuildProtocol::AnyOneClickMaxTarget(std::span<const BuildUnitId> unitIds) { return !CollectWork(unitIds).empty(); }

Plan BuildProtocol::BuildOneClickMaxPlan(Kind kind, std::span<const BuildUnitId> unitIds) {
  const std::vector<OneClickWork> work = CollectWork(unitIds);
  Plan plan{.kind = kind, .targetBuildCount = CountOf(work)};
  if (work.empty()) return plan;

  const int copper = ItemManager::Instance().copper();
  PlanPartial(plan, work, copper);
  PriceFull(plan, work, copper);
  return plan;
}

bool BuildProtocol::TryExecuteOneClickPartial(Kind kind, std::span<const BuildUnitId> unitIds) {
  // Plans anew from the present copper and levels, so a plan shown earlier does not decide what is
  // charged.
  const Plan plan = BuildOneClickMaxPlan(kind, unitIds);
  const cfg::ItemPrice price{GlobalDefines::item_铜币_ID, plan.partialCopperCost};
  if (price.Count <= 0 || !ItemProtocol::CheckItemEnough(price)) return false;
  if (plan.targetLevels.empty() || !ItemManager::Instance().TryRemoveItem(price)) return false;

  ApplyOneClickTargetLevels(plan);
  PlayRewardSound();
  ShowTips(
      fmt::format("升级了{0}座建筑，剩余{1}座未满级", plan.partialUpgradeBuildCount, plan.partialRemainNotMaxCount));
  return true;
}

bool BuildProtocol::TryExecuteOneClickFull(Kind kind, std::span<const BuildUnitId> unitIds) {
  Plan plan = BuildOneClickMaxPlan(kind, unitIds);
  // Keeps the prices from the plan but discards the partial targets, which stop where the copper
  // runs out.
  plan.targetLevels.clear();
  for (const OneClickWork& entry : CollectWork(unitIds)) {
    const int paidLevel = BuildUtils::GetClimbToPlayMax(*entry.build).level;
    // A building whose climb gains no level is left out. If that leaves no targets, nothing is
    // charged.
    if (paidLevel > entry.level) plan.targetLevels[entry.unitId] = paidLevel;
  }
  if (plan.targetLevels.empty() || !PayInBothCurrencies(plan.fullCopperCost, plan.fullYuanbaoCost)) return false;

  ApplyOneClickTargetLevels(plan);
  PlayRewardSound();
  ShowTips("升级成功");
  return true;
}

int BuildProtocol::GetCopperPerYuanbao() {
  // Both floors of 1 matter: this one prevents a division by zero, and the one below keeps the
  // rate usable as the divisor in PriceFull. The division rounds down, so 1000 copper for 3
  // yuanbao gives a rate of 333.
  const int yuanbao = std::max(GlobalDefines::元宝兑换铜币消耗.Count, 1);
  return std::max(GlobalDefines::元宝兑换铜币奖励.Count / yuanbao, 1);
}

}  // namespace qelmara
