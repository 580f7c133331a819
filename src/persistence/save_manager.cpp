/*
 * Moves a game between the persisting managers, the root message and the files of a slot. Saving
 * collects the managers into mainData_ and commits the bytes together with their summary through
 * the global component. Loading reads, checks and upgrades a root, feeds it to the managers, and
 * only then keeps it as mainData_; a new game ends the same way, but spread over frames. While a
 * world is being loaded mainData_ is null, and a save needs it to be set. isSavingGame_ stops
 * saves from nesting and holds off deletes and restores.
 */
#include "persistence/save_manager.h"

#include "base/diagnostics/errors.h"
#include "base/diagnostics/log.h"
#include "base/scope_exit.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/random/game_rng_manager.h"
#include "core/timers/time_stamp_utils.h"
#include "core/turn/game_turn_manager.h"
#include "messages/save/main.h"
#include "persistence/global_save/global_save_component.h"
#include "persistence/new_save_data.h"
#include "persistence/save_data_migration.h"
#include "persistence/save_gameplay.h"
#include "persistence/slots/save_slot_manager.h"
#include "persistence/slots/save_slot_storage.h"
#include "persistence/slots/slot_backup.h"

namespace qelmara {
namespace {

void PublishSaveEvent(SaveEvent::EventType eventType) { Publish(SaveEvent{eventType}); }

std::string SlotPath(int slotIndex, SaveFormat format) {
  return SaveUtils::GetSaveFilePath(SaveSlotManager::GetSlotName(slotIndex), format).string();
}

// A slot keeps one file only: the one in the other format goes.
FileChanges CreateSlotChanges(int slotIndex, std::string data, FileChanges changes) {
  // The slot's own two paths override whatever the caller passed for them. With Binary as the
  // default, slot 3 gets new bytes for SAVE_3.save and a removal of SAVE_3.json in the same set of
  // changes.
  constexpr SaveFormat other = DefaultSaveFormat == SaveFormat::Binary ? SaveFormat::Json : SaveFormat::Binary;
  changes[SlotPath(slotIndex, DefaultSaveFormat)] = std::move(data);
  changes[SlotPath(slotIndex, other)] = std::nullopt;
  return changes;
}

// Checks a root just read and brings it, and its file, up to the current version.
bool PrepareRoot(msg::GameMainData& root, const std::string& path, SaveFormat format) {
  try {
    // Comes before migration, so that the steps work only on a root that has passed. Only
    // InvalidDataError becomes a refusal here; other exceptions reach the caller.
    SaveSlotStorage::ValidateGameData(root);
  } catch (const InvalidDataError& error) {
    LogError("存档数据不完整: {}", error.what());
    return Refuse("存档数据不完整，无法读取");
  }
  const auto migration = SaveDataMigration::TryMigrate(root);
  if (!migration) {
    LogError("[SaveDataMigration] {}", *migration.failReason);
    return Refuse(*migration.failReason);
  }
  // An upgraded root goes back to the file it came from, in that file's own format, before any
  // manager sees it. When that write fails the load is refused, so play never starts from a
  // version that the disk does not hold.
  if (migration.changed && !SaveUtils::SaveToFile(root, path, format)) {
    return Refuse("存档升级保存失败，请重试");
  }
  return true;
}

// Null, after a tip, when the slot cannot be played.
std::unique_ptr<msg::GameMainData> ReadSlot(int slotIndex) {
  // This may rebuild a lost summary from the file. A file that yields none is answered like an
  // empty slot.
  const bool hasSummary = SaveSlotManager::Instance().EnsureSlotSummary(slotIndex).has_value();
  const auto format = SaveUtils::GetExistingSaveFormat(SaveSlotManager::GetSlotName(slotIndex));
  if (!hasSummary || !format) {
    ShowTips("存档不存在");
    return nullptr;
  }
  const std::string path = SlotPath(slotIndex, *format);
  auto root = SaveUtils::LoadFromFile<msg::GameMainData>(path, format);
  if (!root) {
    ShowTips("游戏加载失败");
    return nullptr;
  }
  if (!PrepareRoot(*root, path, *format)) return nullptr;
  return std::make_unique<msg::GameMainData>(std::move(*root));
}

}  // namespace

SaveManager::SaveManager() : globalComponent_(std::make_unique<GlobalSaveComponent>()) {}

// Defined here because the unique_ptr needs GlobalSaveComponent to be a complete type when it
// deletes it.
SaveManager::~SaveManager() = default;

void SaveManager::Init(std::vector<ISave*> handlers) { saveHandlers_ = std::move(handlers); }

void SaveManager::GlobalLoad() { globalComponent_->LoadGlobalData(gameplay_); }

bool SaveManager::GlobalSave() { return globalComponent_->SaveGlobalData(); }

bool SaveManager::SaveGame(int slotIndex, bool showSuccessTips) {
  SaveSlotStorage::ValidateSlot(slotIndex);
  // Tested before the guard exists, since a nested call must return without clearing the outer
  // save's flag. The flag stays up through the backup call and the SaveGame event, so code that
  // saves again from inside them gets false.
  if (isSavingGame_) return false;
  isSavingGame_ = true;
  const ScopeExit done([this] { isSavingGame_ = false; });
  return SaveGameSynchronously(slotIndex, showSuccessTips);
}

bool SaveManager::SaveGameSynchronously(int slotIndex, bool showSuccessTips) {
  if (!TryWriteSlot(slotIndex)) return Refuse("本机保存失败，请检查存储空间后重试");

  LogInfo("游戏保存成功: {}", SaveSlotManager::GetSlotName(slotIndex));
  if (showSuccessTips) ShowTips("本机保存成功");
  if (backup_ != nullptr) backup_->UploadAfterLocalSave(slotIndex, showSuccessTips);
  PublishSaveEvent(SaveEvent::EventType::SaveGame);
  return true;
}

bool SaveManager::TryWriteSlot(int slotIndex) {
  return RunGuarded("本机保存失败:", [&] {
    if (mainData_ == nullptr) throw InvalidOperationError("No game is running.");
    // Registered after the null check, because it dereferences mainData_, and before CollectData,
    // so that lent records are reclaimed even when collecting or writing throws. It runs after
    // WriteSlot, which still needs those records in the root to encode them.
    const ScopeExit reclaim([this] {
      if (gameplay_ != nullptr) gameplay_->ReclaimLentRecords(*mainData_);
    });
    CollectData();
    WriteSlot(slotIndex, *mainData_, TimeStampUtils::CurrentTimeToSecondsTimestamp(), GlobalDefines::VERSION(), {});
  });
}

void SaveManager::CollectData() {
  GameTurnManager::Instance().Save(*mainData_);
  GameRngManager::Instance().Save(*mainData_);
  for (ISave* handler : saveHandlers_) {
    const bool lent = gameplay_ != nullptr && gameplay_->TryLendRecords(*handler, *mainData_);
    if (!lent) handler->Save(*mainData_);
  }
}

void SaveManager::WriteSlot(int slotIndex, const msg::GameMainData& data, std::int64_t saveTime,
                            const std::string& version, FileChanges additionalChanges) {
  // Summary and bytes are both complete before CommitSlot is called, so a failure to build either
  // one leaves the slot unwritten.
  const msg::SaveSlot summary = SaveSlotStorage::BuildSummary(data, slotIndex, saveTime, version);
  std::string bytes = SaveSlotStorage::Serialize(data, DefaultSaveFormat);
  globalComponent_->CommitSlot(slotIndex, summary,
                               CreateSlotChanges(slotIndex, std::move(bytes), std::move(additionalChanges)));
}

bool SaveManager::LoadGame(int slotIndex) {
  // Runs ahead of ReadSlot, so that the slot is read after recovery has had its turn. Up to
  // BeginLoad, a failure leaves mainData_ and the game in play as they were.
  SaveSlotStorage::RecoverPending();
  auto root = ReadSlot(slotIndex);
  if (root == nullptr) return false;

  BeginLoad(*root);
  for (ISave* handler : saveHandlers_) handler->Load(*root);
  // Kept only once every handler has loaded. If one throws, mainData_ stays null and a later save
  // fails instead of writing a mix of two games.
  mainData_ = std::move(root);
  if (gameplay_ != nullptr) gameplay_->FinishLoad();

  PublishSaveEvent(SaveEvent::EventType::LoadGame);
  LogInfo("游戏加载成功: {}", SaveSlotManager::GetSlotName(slotIndex));
  return true;
}

void SaveManager::BeginLoad(msg::GameMainData& data) {
  mainData_.reset();
  GameTurnManager::Instance().Load(data);
  GameRngManager::Instance().Load(data);
}

std::shared_ptr<const SaveHandle> SaveManager::NewGame(const NewSaveData& newSaveData) {
  auto handle = std::make_shared<SaveHandle>();
  StartRoutine(NewGameRoutine(handle, newSaveData));
  return handle;
}

// Both parameters are held by value because the coroutine outlives the call that starts it; a
// reference to the choices could dangle after the first co_await.
Routine SaveManager::NewGameRoutine(std::shared_ptr<SaveHandle> handle, NewSaveData newSaveData) {
  handle->count = static_cast<int>(saveHandlers_.size());
  // Building already disturbs the old game, by reseeding the random stream if nothing else.
  mainData_.reset();
  try {
    if (gameplay_ == nullptr) throw InvalidOperationError("Nothing can build a world.");
    auto root = gameplay_->BuildNewWorld(newSaveData);
    BeginLoad(*root);
    for (ISave* handler : saveHandlers_) {
      handler->Load(*root);
      ++handle->progress;
      // With 12 handlers, count is 12 and progress rises by one before each wait. A save attempted
      // between these frames finds mainData_ null and fails.
      co_await NextFrame();
    }
    mainData_ = std::move(root);
  } catch (const std::exception& error) {
    LogError("[SaveManager] 新建游戏失败: {}", error.what());
    handle->isFailed = true;
    co_return;
  }
  handle->isDone = true;
  PublishSaveEvent(SaveEvent::EventType::NewGame);
}

void SaveManager::CommitDeletedSlot(int slotIndex, FileChanges additionalChanges) {
  SaveSlotStorage::ValidateSlot(slotIndex);
  RefuseWhileSaving();
  // Both formats are listed, whichever one the slot uses, so that no leftover file can bring the
  // slot back.
  for (const SaveFormat format : {SaveFormat::Binary, SaveFormat::Json}) {
    additionalChanges[SlotPath(slotIndex, format)] = std::nullopt;
  }
  globalComponent_->CommitSlot(slotIndex, std::nullopt, std::move(additionalChanges));
}

// Leaves mainData_ and the managers alone: the restored world enters play only when the slot is
// loaded.
void SaveManager::CommitRestoredSlot(int slotIndex, const msg::GameMainData& data, const msg::SaveSlot& summary,
                                     FileChanges additionalChanges) {
  SaveSlotStorage::ValidateSlot(slotIndex);
  SaveSlotStorage::ValidateGameData(data);
  RefuseWhileSaving();
  WriteSlot(slotIndex, data, summary.save_time_seconds(), summary.version(), std::move(additionalChanges));
}

void SaveManager::CommitRecoveredSlotSummary(int slotIndex, const std::optional<msg::SaveSlot>& summary) {
  globalComponent_->CommitSlot(slotIndex, summary, {});
}

void SaveManager::RefuseWhileSaving() const {
  if (isSavingGame_) throw InvalidOperationError("正在保存游戏，请稍候");
}

}  // namespace qelmara
