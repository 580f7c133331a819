/*
 * Moves uncollected sale copper and node specialties into the player's items, either one slot at a
 * time or as a batch. Both ways hand the goods to ItemProtocol with a callback, and the slots are
 * emptied only in that callback, so a cancelled add leaves them full. For the batch, a plan first
 * records what to add and which slots to clear; the same plan is then used for the add and for the
 * commit.
 */
#include "gameplay/buildings/build_protocol.h"

#include <fmt/format.h>
#include "base/ranges.h"
#include "base/rounding.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/text/emoji_helper.h"
#include "gameplay/buildings/build_events.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_industry_node.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_add_preview.h"
#include "gameplay/items/item_counts.h"
#include "gameplay/items/item_protocol.h"

namespace qelmara {

namespace {

constexpr int kCopper = GlobalDefines::item_铜币_ID;
constexpr char kNothingToCollect[] = "暂无可收取的产物";

void Cancel(const char* tip, const Action& onCancel) {
  ShowTips(tip);
  Invoke(onCancel);
}

void MarkSaleCopperCollected() {
  BuildManager::Instance().ClearUncollectedSaleCopper();
  // Unit id 0 stands for the copper slot, which belongs to no building; the harvest plan uses the
  // same 0 for its copper.
  Publish(HarvestProductEvent{0});
}

void MarkSpecialtyCollected(BuildUnitId unitId) {
  // The node is looked up again by id instead of being held by the callback. If it is gone by
  // then, nothing is cleared and no event goes out.
  BuildIndustryNode* node = BuildManager::Instance().GetIndustryNodeBuild(unitId);
  if (node == nullptr) return;
  node->ClearUncollectedSpecialty();
  Publish(HarvestProductEvent{unitId});
}

void CollectSlot(int itemId, int count, Action markCollected, Action onSuccess, Action onCancel) {
  // Captured by copy, because the parameters of CollectSlot no longer exist if the callback runs
  // after it has returned.
  const auto onAdded = [=] {
    ShowTips(fmt::format("收获 {0} x{1}", EmojiHelper::GetEmoji(itemId), count));
    markCollected();
    Invoke(onSuccess);
  };
  ItemProtocol::AddItemWithOverflowConfirm(itemId, count, onAdded, std::move(onCancel));
}

}  // namespace

void BuildProtocol::HarvestUncollectedSaleCopper(Action onSuccess, Action onCancel) {
  const int count = BuildManager::Instance().UncollectedSaleCopperCount();
  // An empty slot ends in the cancel callback, so the caller hears back on this path too.
  if (count < 1) return Cancel(kNothingToCollect, onCancel);
  CollectSlot(kCopper, count, MarkSaleCopperCollected, std::move(onSuccess), std::move(onCancel));
}

void BuildProtocol::HarvestBuildSpecialty(BuildUnitId unitId, Action onSuccess, Action onCancel) {
  const BuildIndustryNode* node = BuildManager::Instance().GetIndustryNodeBuild(unitId);
  if (node == nullptr) return Cancel(NoSuchNodeTip, onCancel);
  if (!node->HasUncollectedSpecialty()) return Cancel(kNothingToCollect, onCancel);

  const msg::ItemSimpleInfo& goods = node->uncollected_specialty();
  const auto markCollected = [unitId] { MarkSpecialtyCollected(unitId); };
  // The id and count are passed by value, so emptying the slot in the callback cannot change the
  // numbers that its tip shows.
  CollectSlot(goods.template_id(), goods.count(), markCollected, std::move(onSuccess), std::move(onCancel));
}

bool BuildProtocol::CanAccessFamilyBuildList(const Family* family) { return family != nullptr && family->HoldsLand(); }

int BuildProtocol::CountEconomyHarvestSlots() {
  const Family* player = FamilyManager::Instance().myFamily();
  if (!CanAccessFamilyBuildList(player)) return 0;

  // The copper counts as one slot whatever its amount: waiting copper and two finished nodes with
  // goods make 3.
  int slots = BuildManager::Instance().HasUncollectedSaleCopper() ? 1 : 0;
  for (const BuildIndustryNode* node : player->GetIndustryNodeBuildList()) {
    if (node->IsConstructionComplete() && node->HasUncollectedSpecialty()) ++slots;
  }
  return slots;
}

BuildProtocol::EconomyHarvestPlan BuildProtocol::TryBuildEconomyHarvestPlan() {
  EconomyHarvestPlan plan;
  const Family* player = FamilyManager::Instance().myFamily();
  if (!CanAccessFamilyBuildList(player)) return plan;

  // Copper is entered ahead of the nodes. A family without land has already left with an empty
  // plan.
  if (const int copper = BuildManager::Instance().UncollectedSaleCopperCount(); copper > 0) {
    plan.AddEntries.push_back({kCopper, copper});
    plan.FlyItems.push_back({0, kCopper, copper, /*flyToWarehouse=*/false});
    plan.ClearSaleCopper = true;
  }
  for (const BuildIndustryNode* node : player->GetIndustryNodeBuildList()) {
    if (!node->HasUncollectedSpecialty()) continue;
    const msg::ItemSimpleInfo& goods = node->uncollected_specialty();
    plan.AddEntries.push_back({goods.template_id(), goods.count()});
    plan.FlyItems.push_back({node->unitId(), goods.template_id(), goods.count(), /*flyToWarehouse=*/true});
    plan.SpecialtyClearUnitIds.push_back(node->unitId());
  }
  return plan;
}

void BuildProtocol::HarvestAllEconomyProducts(const EconomyHarvestPlan& plan,
                                              std::function<void(const ItemAddBatchPreview&)> onSuccess,
                                              Action onCancel) {
  // An empty plan is answered as a cancel, without a tip.
  if (!plan.HasAny()) return Invoke(onCancel);

  // The plan is copied into the callback, so the caller's own plan need not outlive this call.
  const auto onAdded = [plan, onSuccess = std::move(onSuccess)](const ItemAddBatchPreview& preview) {
    CommitEconomyHarvestPlan(plan);
    ShowBatchEconomyHarvestTips(preview);
    if (onSuccess) onSuccess(preview);
  };
  ItemProtocol::AddItemsWithOverflowConfirm(plan.AddEntries, onAdded, std::move(onCancel));
}

void BuildProtocol::CommitEconomyHarvestPlan(const EconomyHarvestPlan& plan) {
  // Uses the same helpers as the single harvests, so each emptied slot publishes its own event.
  if (plan.ClearSaleCopper) MarkSaleCopperCollected();
  for (const BuildUnitId unitId : plan.SpecialtyClearUnitIds) MarkSpecialtyCollected(unitId);
}

void BuildProtocol::ShowBatchEconomyHarvestTips(const ItemAddBatchPreview& preview) {
  ItemCounts bagged{{kCopper, 0}};  // Copper comes first.
  for (const ItemAddPreview& item : preview.items) {
    // Entries of the same good are merged into one tip: 3 from one node and 4 from another read as
    // 7. The sum stops at the integer limit instead of overflowing.
    if (item.addableCount > 0) bagged[item.templateId] = SaturatingAdd(bagged[item.templateId], item.addableCount);
  }
  for (const auto& [itemId, count] : bagged) {
    // Also drops the zero entry that only held copper's place at the front.
    if (count > 0) ShowTips(fmt::format("获得 {0} {1}", count, EmojiHelper::GetEmoji(itemId)));
  }
}

}  // namespace qelmara
