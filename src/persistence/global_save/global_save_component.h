#pragma once

#include <optional>
#include <string_view>

#include "messages/save/main.h"
#include "persistence/files/file_changes.h"

namespace qelmara {

class ISaveGameplay;

// Owns what outlives the slots: colour presets, slot summaries and settings. Their managers work
// on its modules in place.
class GlobalSaveComponent {
 public:
  static constexpr std::string_view GLOBAL_SAVE_NAME = "Global";

  GlobalSaveComponent();

  // Falls back to defaults when the file is missing or unreadable.
  void LoadGlobalData(ISaveGameplay* gameplay);
  bool SaveGlobalData();
  // Replaces the slot's summary, or removes it, in one transaction with `fileChanges`. Memory
  // changes only once that has succeeded.
  void CommitSlot(int slotIndex, const std::optional<msg::SaveSlot>& summary, FileChanges fileChanges);

 private:
  void InitializeManagers(ISaveGameplay* gameplay);

  msg::GlobalData globalData_;
};

}  // namespace qelmara
