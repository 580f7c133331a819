/*
 * Keeps one cached summary per slot and reconciles it with the files on disk, where the file
 * decides whether a slot exists. Load fills the cache from the global save; EnsureSlotSummary then
 * rebuilds a summary that is missing and drops one whose file is gone. Both repairs are committed
 * through SaveManager. Slot n lives at index n - 1 in slotCache_ and unreadable_.
 */
#include "persistence/slots/save_slot_manager.h"

#include <fmt/format.h>

#include "base/diagnostics/errors.h"
#include "base/diagnostics/log.h"
#include "core/global_defines.h"
#include "core/timers/time_stamp_utils.h"
#include "messages/save/main.h"
#include "persistence/save_gameplay.h"
#include "persistence/save_manager.h"
#include "persistence/slots/save_slot_storage.h"

namespace qelmara {
namespace {

// The file does not say when, or by which build, it was saved.
std::optional<msg::SaveSlot> RebuildSummary(int slotIndex, SaveFormat format) {
  try {
    const auto path = SaveUtils::GetSaveFilePath(SaveSlotManager::GetSlotName(slotIndex), format);
    const auto root =
        SaveSlotStorage::Deserialize<msg::GameMainData>(Files().ReadAllBytes(path, kMaxSlotFileBytes), format);
    // Time 0 and an empty version stand for unknown. In RebuildSlotCache such an entry gives way
    // to a duplicate with a later time.
    return SaveSlotStorage::BuildSummary(root, slotIndex, 0, "");
  } catch (const std::exception& error) {
    LogWarning("存档{}摘要无法重建: {}", slotIndex, error.what());
    return std::nullopt;
  }
}

}  // namespace

std::string SaveSlotManager::GetSlotName(int slotIndex) { return fmt::format("SAVE_{}", slotIndex); }

void SaveSlotManager::Load(msg::GameSaveModule& module) {
  RebuildSlotCache(module);
  // The list is written back from the cache, which leaves it in slot order, without duplicates or
  // slots out of range.
  module.clear_save_slot_list();
  for (const auto& summary : slotCache_) {
    if (summary) *module.add_save_slot_list() = *summary;
  }
}

void SaveSlotManager::RebuildSlotCache(const msg::GameSaveModule& module) {
  slotCache_ = {};
  for (const msg::SaveSlot& summary : module.save_slot_list()) {
    if (!IsSlot(summary.slot_index())) continue;
    auto& cached = slotCache_[summary.slot_index() - 1];
    // Among duplicates the latest save time wins, and on a tie the later entry: times 50, 70, 60
    // keep 70.
    if (cached && cached->save_time_seconds() > summary.save_time_seconds()) continue;
    cached = summary;
    cached->set_save_name(GetSlotName(summary.slot_index()));
  }
}

std::optional<msg::SaveSlot> SaveSlotManager::GetSlot(int slotIndex) const {
  return IsSlot(slotIndex) ? slotCache_[slotIndex - 1] : std::nullopt;
}

std::optional<msg::SaveSlot> SaveSlotManager::EnsureSlotSummary(int slotIndex) {
  SaveSlotStorage::ValidateSlot(slotIndex);
  if (const auto format = SaveUtils::GetExistingSaveFormat(GetSlotName(slotIndex))) {
    // A cached summary is trusted as long as some file exists; the file itself is not opened.
    if (GetSlot(slotIndex)) return GetSlot(slotIndex);
    // Listing the slots must not read a large broken file over and over.
    const auto file = SaveUtils::GetSaveFileInfo(GetSlotName(slotIndex), *format);
    std::optional<IFileSystem::FileInfo>& unreadable = unreadable_[slotIndex - 1];
    // Same size and write time mean the file that failed before, so it is not read again. A
    // rewritten file differs and gets a new try.
    if (file && unreadable && file->size == unreadable->size && file->lastWriteTime == unreadable->lastWriteTime) {
      return std::nullopt;
    }
    const std::optional<msg::SaveSlot> rebuilt = RebuildSummary(slotIndex, *format);
    // Success clears the mark. If the file could not be described, nothing is remembered and the
    // next call reads it again.
    unreadable = rebuilt ? std::nullopt : file;
    if (!rebuilt) return std::nullopt;
    try {
      SaveManager::Instance().CommitRecoveredSlotSummary(slotIndex, *rebuilt);
    } catch (const std::exception& error) {
      // A global file that cannot be written must not hide a sound slot: the summary is kept in memory alone.
      LogWarning("存档{}摘要无法写入全局存档: {}", slotIndex, error.what());
      slotCache_[slotIndex - 1] = rebuilt;
    }
    return GetSlot(slotIndex);
  }
  try {
    // No file is left, so the summary is stale. Should the removal fail, the slot is still
    // reported empty and a later call tries again.
    RemoveSlotInfo(slotIndex);
  } catch (const std::exception& error) {
    LogWarning("清理失效槽位摘要失败: {}", error.what());
  }
  return std::nullopt;
}

bool SaveSlotManager::HasAnySaveGame() {
  for (int slotIndex = 1; slotIndex <= MAX_SLOT_COUNT; ++slotIndex) {
    if (SlotExists(slotIndex)) return true;
  }
  return false;
}

SaveSlotManager::Slots SaveSlotManager::GetAllSlots() {
  Slots slots;
  for (int slotIndex = 1; slotIndex <= MAX_SLOT_COUNT; ++slotIndex) {
    // Listing can write as well as read, since each slot may have its summary rebuilt or removed
    // on the way.
    slots[slotIndex - 1] = EnsureSlotSummary(slotIndex);
  }
  return slots;
}

void SaveSlotManager::RemoveSlotInfo(int slotIndex) {
  // The check spares slots without a cached summary a needless commit.
  if (GetSlot(slotIndex)) SaveManager::Instance().CommitRecoveredSlotSummary(slotIndex, std::nullopt);
}

}  // namespace qelmara
