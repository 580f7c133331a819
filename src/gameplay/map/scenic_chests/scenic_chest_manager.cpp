/*
 * Keeps a runtime copy of the saved scenic chests and answers lookups by id or by grid cell. Load
 * fills one vector and points two maps into it, so both lookups hand out the same entry and a
 * claim set through one shows in the other. Save copies claims back into the message and leaves
 * its other chest fields alone.
 */
#include "gameplay/map/scenic_chests/scenic_chest_manager.h"

#include "base/diagnostics/log.h"
#include "messages/estate/scenic_chest.h"
#include "messages/save/main.h"

namespace qelmara {

void ScenicChestManager::Load(msg::GameMainData& data) {
  // Clearing comes before the checks, so a failed load leaves no chests instead of those from an
  // earlier game.
  ClearRuntime();
  if (!data.has_scenic_chest_module()) {
    return LogError(
        "[ScenicChestManager] Load 失败：GameMainData.ScenicChestModule 为 null，请检查存档或初始化器是否写入该模块。");
  }
  if (!data.scenic_chest_module().has_scenic_chest_info()) {
    return LogError("[ScenicChestManager] Load 失败：ScenicChestModule.ScenicChestInfo 为 null，请检查存档结构。");
  }
  for (const auto& saved : data.scenic_chest_module().scenic_chest_info().entity()) {
    entries_.push_back({saved.uid(), saved.grid_x(), saved.grid_y(), saved.quality(), saved.get_reward()});
  }
  // The maps are filled in a second pass because a growing vector moves its entries, which would
  // leave earlier pointers dangling. If two chests share an id or a cell, the later one wins that
  // lookup.
  for (auto& entry : entries_) {
    entryByCoordinateId_[entry.Uid] = &entry;
    entryByGridKey_[PackGridKey(entry.GridX, entry.GridY)] = &entry;
  }
}

void ScenicChestManager::Save(msg::GameMainData& data) {
  if (!data.has_scenic_chest_module())
    return LogError("[ScenicChestManager] Save 失败：GameMainData.ScenicChestModule 为 null。");
  if (!data.scenic_chest_module().has_scenic_chest_info()) {
    return LogError("[ScenicChestManager] Save 失败：ScenicChestModule.ScenicChestInfo 为 null。");
  }
  // The root still holds the chests that were loaded from it, and only their claims ever change.
  for (auto& saved : *data.mutable_scenic_chest_module()->mutable_scenic_chest_info()->mutable_entity()) {
    // The flag is only ever raised, and a saved chest without a runtime entry counts as unclaimed,
    // so its saved flag stays.
    if (IsScenicChestRewardClaimed(saved.uid())) saved.set_get_reward(true);
  }
}

void ScenicChestManager::ClearRuntime() {
  entryByCoordinateId_.clear();
  entryByGridKey_.clear();
  entries_.clear();
}

ScenicChestRuntimeEntry* ScenicChestManager::GetScenicChestRuntimeEntry(int uid) const {
  const auto found = entryByCoordinateId_.find(uid);
  return found != entryByCoordinateId_.end() ? found->second : nullptr;
}

ScenicChestRuntimeEntry* ScenicChestManager::GetScenicChestRuntimeEntryAtGrid(Cell cell) const {
  const auto found = entryByGridKey_.find(PackGridKey(cell.x, cell.y));
  return found != entryByGridKey_.end() ? found->second : nullptr;
}

bool ScenicChestManager::IsScenicChestRewardClaimed(int uid) const {
  const auto* entry = GetScenicChestRuntimeEntry(uid);
  return entry != nullptr && entry->RewardClaimed;
}

}  // namespace qelmara
