#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "base/signal.h"
#include "core/singleton.h"
#include "messages/save/game_save.h"
#include "persistence/cloud/cloud_upload_queue.h"
#include "persistence/slots/slot_backup.h"
#include "platform/sdk/cloud_archive_sdk.h"

namespace qelmara {

// One login of one account. Work begun under it is void once it is no longer the current one.
struct CloudLogin {
  friend bool operator==(const CloudLogin&, const CloudLogin&) = default;

  std::string account;
  int generation = 0;
};

// One visit to the slot screen. No upload starts while it is open.
class CloudSaveBrowseSession {
 public:
  bool IsValid() const;
  void Dispose();

 private:
  friend class TapTapCloudSaveService;

  CloudLogin login_;
  std::string id_;
  bool isDisposed_ = false;
};

// One listed cloud copy.
struct CloudSlotInfo {
  bool isUsable() const { return Error.empty(); }

  int SlotIndex = 0;
  std::optional<msg::SaveSlot> Summary;
  CloudArchive Archive;
  // The copy equals the local slot.
  bool IsBackedUp = false;
  bool IsLegacy = false;
  std::string Error;
  std::string SessionId;
};

// Backs the slots up to the account's cloud archives, and brings them back. It never deletes a cloud copy.
// The failures of its pending results carry a text for the player.
class TapTapCloudSaveService : public Singleton<TapTapCloudSaveService>, public ISlotBackup {
 public:
  using Session = std::shared_ptr<CloudSaveBrowseSession>;
  using CloudSlots = std::map<int, CloudSlotInfo>;

  void SetSdk(ICloudArchiveSdk* sdk) { sdk_ = sdk; }
  // Whether a game is loaded or loading. Slots are managed only from the main menu.
  void SetIsInGame(std::function<bool()> isInGame) { isInGame_ = std::move(isInGame); }
  void Initialize();
  void Shutdown();

  bool IsLoggedIn() const { return !CurrentAccount().empty(); }
  bool IsBusy() const { return workerRunning_ || operationRunning_; }

  void UploadAfterLocalSave(int slotIndex, bool showTips) override;
  // Empty when nothing waits for the slot.
  std::string GetLocalBackupStatus(int slot);

  // Throws outside the main menu.
  Session BeginBrowseSession();
  // These three run one at a time.
  Pending<CloudSlots> GetSlotsAsync(Session session);
  Pending<> RestoreSlotAsync(Session session, CloudSlotInfo expected);
  Pending<> DeleteLocalSlotAsync(Session session, int slot);

  // What a screen shows of the backups may have changed.
  Subscription OnChanged(Action handler);

 private:
  // Empty unless an account has passed compliance.
  std::string CurrentAccount() const;
  friend class CloudSaveBrowseSession;
  using Job = CloudUploadQueue::Job;

  void EnsureStorage();
  void OnAccountChanged();
  bool IsCurrent(const CloudLogin& login) const;

  void QueueSnapshot(const std::string& account, int slot, bool showTips);
  void ShowFailureOnce(const std::string& account, int slot, const std::string& message);
  void StartWorker();
  Routine RunWorkerAsync(CloudLogin login);
  Routine DrainQueue(CloudLogin login);
  Routine Upload(Job job, CloudLogin login);
  void RecordFailedUpload(const Job& job, const std::string& message);
  void RequireAccount(const CloudLogin& login) const;

  void RequireMainMenu() const;
  void ValidateSession(const Session& session, bool needsLogin) const;
  // Runs `operation` alone, once the worker has stopped.
  template <typename T>
  Pending<T> RunOperation(Session session, bool needsLogin, std::function<Routine(Pending<T>)> operation);
  Routine ListSlots(Session session, Pending<CloudSlots> result);
  CloudSlotInfo Describe(const Session& session, int slot, const CloudArchive& archive) const;
  Routine Restore(Session session, CloudSlotInfo expected, Pending<> result);

  ICloudArchiveSdk* sdk_ = nullptr;
  std::function<bool()> isInGame_;
  Signal<> changed_;
  Subscription onLogin_;
  Subscription onLogout_;
  bool stopped_ = false;
  bool recovered_ = false;
  int accountGeneration_ = 0;

  std::optional<Job> activeUpload_;
  // The (account, slot) pairs whose failure the player has been told of.
  std::set<std::pair<std::string, int>> failureWarnings_;
  bool workerRunning_ = false;
  bool startRequested_ = false;

  int browseCount_ = 0;
  bool operationRunning_ = false;
};

}  // namespace qelmara
