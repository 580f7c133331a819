#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/singleton.h"
#include "messages/save/game_save.h"
#include "persistence/files/file_system.h"

namespace qelmara {

// The summaries of the ten slots, repaired against the slots' files as they are asked for. They
// are handed out by value, since any question may cause a commit that replaces them all.
class SaveSlotManager : public Singleton<SaveSlotManager> {
 public:
  static constexpr int MAX_SLOT_COUNT = 10;

  // Slot 1 comes first.
  using Slots = std::array<std::optional<msg::SaveSlot>, MAX_SLOT_COUNT>;

  static bool IsSlot(int slotIndex) { return slotIndex >= 1 && slotIndex <= MAX_SLOT_COUNT; }
  // The stem of the slot's file.
  static std::string GetSlotName(int slotIndex);

  // Takes the newest summary of each slot, and leaves just those in the module, in slot order.
  void Load(msg::GameSaveModule& module);

  // From memory alone.
  std::optional<msg::SaveSlot> GetSlot(int slotIndex) const;
  // Rebuilds a missing summary from the slot's file, and drops one whose file has gone.
  std::optional<msg::SaveSlot> EnsureSlotSummary(int slotIndex);
  bool SlotExists(int slotIndex) { return EnsureSlotSummary(slotIndex).has_value(); }
  bool HasAnySaveGame();
  Slots GetAllSlots();

 private:
  void RemoveSlotInfo(int slotIndex);
  void RebuildSlotCache(const msg::GameSaveModule& module);

  Slots slotCache_;
  // Each slot's file as it was when no summary could be made of it, so that it is not read again unchanged.
  std::array<std::optional<IFileSystem::FileInfo>, MAX_SLOT_COUNT> unreadable_;
};

}  // namespace qelmara
