#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/routines/routine.h"
#include "core/hooks.h"
#include "core/singleton.h"
#include "messages/fwd.h"
#include "persistence/files/file_changes.h"
#include "persistence/save_event.h"

namespace qelmara {

class GlobalSaveComponent;
class ISaveGameplay;
class ISlotBackup;
struct NewSaveData;

// How far the building of a new game has come. It ends either done or failed.
struct SaveHandle {
  int progress = 0;
  int count = 0;
  bool isDone = false;
  bool isFailed = false;
};

// Owns the save root of the game being played, and drives every operation on a slot.
class SaveManager : public Singleton<SaveManager> {
 public:
  SaveManager();
  ~SaveManager();

  // The persisting managers, in the order in which they save and load.
  void Init(std::vector<ISave*> handlers);
  // Comes before GlobalLoad.
  void SetGameplay(ISaveGameplay* gameplay) { gameplay_ = gameplay; }
  ISaveGameplay* gameplay() const { return gameplay_; }
  // With none, as in a debug run, saves stay on the device.
  void SetBackup(ISlotBackup* backup) { backup_ = backup; }

  // Neither throws: a failure is logged.
  void GlobalLoad();
  bool GlobalSave();

  // Both throw ArgumentError for a slot outside 1 to 10, and otherwise show a tip when they fail.
  // LoadGame lets through what the recovery of an
  // unfinished transaction or a manager throws.
  bool SaveGame(int slotIndex, bool showSuccessTips);
  bool LoadGame(int slotIndex);
  // Loads one manager a frame, and writes no file.
  std::shared_ptr<const SaveHandle> NewGame(const NewSaveData& newSaveData);

  // Each of these is one transaction, and throws when it fails.
  void CommitDeletedSlot(int slotIndex, FileChanges additionalChanges = {});
  // Only the time and the version are taken from `summary`; the rest is rebuilt from `data`.
  void CommitRestoredSlot(int slotIndex, const msg::GameMainData& data, const msg::SaveSlot& summary,
                          FileChanges additionalChanges = {});
  // No summary removes the slot's.
  void CommitRecoveredSlotSummary(int slotIndex, const std::optional<msg::SaveSlot>& summary);

  // The slot that the running game saves into; 0 until one is chosen.
  int curPlaySaveSlotIndex = 0;

 private:
  bool SaveGameSynchronously(int slotIndex, bool showSuccessTips);
  bool TryWriteSlot(int slotIndex);
  void CollectData();
  void WriteSlot(int slotIndex, const msg::GameMainData& data, std::int64_t saveTime, const std::string& version,
                 FileChanges additionalChanges);
  Routine NewGameRoutine(std::shared_ptr<SaveHandle> handle, NewSaveData newSaveData);
  void BeginLoad(msg::GameMainData& data);
  void RefuseWhileSaving() const;

  std::unique_ptr<GlobalSaveComponent> globalComponent_;
  std::vector<ISave*> saveHandlers_;
  ISaveGameplay* gameplay_ = nullptr;
  ISlotBackup* backup_ = nullptr;
  // Null while the managers hold no whole world, so that half of one can never be saved.
  std::unique_ptr<msg::GameMainData> mainData_;
  bool isSavingGame_ = false;
};

}  // namespace qelmara
