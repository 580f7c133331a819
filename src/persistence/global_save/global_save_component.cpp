/*
 * Loads the global save, lends its modules to the managers and writes it back. Loading recovers
 * transactions, sweeps leftovers, reads the file and only then connects the managers, which go on
 * working inside globalData_. SaveGlobalData writes that data alone, while CommitSlot writes it in
 * one transaction with a slot's files.
 */
#include "persistence/global_save/global_save_component.h"

#include <algorithm>

#include "base/diagnostics/log.h"
#include "core/notify/notify_manager.h"
#include "persistence/global_save/setting_manager.h"
#include "persistence/save_gameplay.h"
#include "persistence/slots/save_slot_manager.h"
#include "persistence/slots/save_slot_storage.h"

namespace qelmara {
namespace {

// An existing global save keeps its format; the default applies only when none is found.
SaveFormat GlobalFormat() {
  return SaveUtils::GetExistingSaveFormat(GlobalSaveComponent::GLOBAL_SAVE_NAME).value_or(DefaultSaveFormat);
}

msg::GlobalData CreateDefaultGlobalData() {
  msg::GlobalData data;
  data.mutable_avatar_create_module();
  data.mutable_game_save_module();
  *data.mutable_setting_module() = SettingManager::CreateDefaultModule();
  return data;
}

// The game must still start when a journal is beyond repair. Its folder stays, for the developer.
void RecoverOrTellPlayer() {
  try {
    SaveSlotStorage::RecoverPending();
  } catch (const std::exception& error) {
    // The exception ends here, so loading goes on. The player is shown its text as it stands.
    LogError("[GlobalSaveComponent] {}", error.what());
    NotifyManager::Instance().SimpleNotify("存档修复失败", error.what());
  }
}

}  // namespace

GlobalSaveComponent::GlobalSaveComponent() : globalData_(CreateDefaultGlobalData()) {}

void GlobalSaveComponent::LoadGlobalData(ISaveGameplay* gameplay) {
  // Recovery comes before the read because a rollback may put back an older global file.
  RecoverOrTellPlayer();
  // Nothing else writes yet, so whatever no journal names is left over from a crash.
  SaveSlotStorage::SweepLeftovers();
  auto stored = SaveUtils::LoadSave<msg::GlobalData>(GLOBAL_SAVE_NAME);
  globalData_ = stored ? std::move(*stored) : CreateDefaultGlobalData();
  // An empty module would lack the defaults, such as full volume.
  if (!globalData_.has_setting_module()) {
    *globalData_.mutable_setting_module() = SettingManager::CreateDefaultModule();
  }
  InitializeManagers(gameplay);
}

void GlobalSaveComponent::InitializeManagers(ISaveGameplay* gameplay) {
  msg::AvatarCreateModule& presets = *globalData_.mutable_avatar_create_module();
  // Without a gameplay object the presets are still in the data, but nobody is handed them.
  if (gameplay != nullptr) gameplay->LoadAvatarPresets(presets);
  SaveSlotManager::Instance().Load(*globalData_.mutable_game_save_module());
  SettingManager::Instance().Load(*globalData_.mutable_setting_module());
}

bool GlobalSaveComponent::SaveGlobalData() {
  // When recovery fails the save is skipped: a later rollback could otherwise overwrite the new
  // file with its older copy.
  return RunGuarded("保存存档失败:", SaveSlotStorage::RecoverPending) &&
         SaveUtils::SaveSave(globalData_, GLOBAL_SAVE_NAME, GlobalFormat());
}

void GlobalSaveComponent::CommitSlot(int slotIndex, const std::optional<msg::SaveSlot>& summary,
                                     FileChanges fileChanges) {
  SaveSlotStorage::ValidateSlot(slotIndex);
  msg::GlobalData next = globalData_;
  auto& slots = *next.mutable_game_save_module()->mutable_save_slot_list();
  const auto isThisSlot = [&](const msg::SaveSlot& slot) { return slot.slot_index() == slotIndex; };
  // Every entry with this index goes, so duplicates collapse. With indices 1, 2, 2 and slot 2, a
  // summary leaves 1, 2 and no summary leaves 1.
  slots.erase(std::remove_if(slots.begin(), slots.end(), isThisSlot), slots.end());
  if (summary) {
    msg::SaveSlot& stored = *slots.Add() = *summary;
    // Index and name are set here, whatever the caller's summary held.
    stored.set_slot_index(slotIndex);
    stored.set_save_name(SaveSlotManager::GetSlotName(slotIndex));
  }

  const SaveFormat format = GlobalFormat();
  fileChanges[SaveUtils::GetSaveFilePath(GLOBAL_SAVE_NAME, format).string()] = SaveSlotStorage::Serialize(next, format);
  // If this throws, globalData_ has not been touched, since all edits so far went into the copy.
  SaveSlotStorage::Commit(fileChanges);

  *globalData_.mutable_game_save_module() = next.game_save_module();
  // Only the slot module was replaced, so the setting module that SettingManager points to is
  // undisturbed.
  SaveSlotManager::Instance().Load(*globalData_.mutable_game_save_module());
}

}  // namespace qelmara
