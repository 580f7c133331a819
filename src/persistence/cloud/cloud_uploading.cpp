// The cloud service's road from a local save to the cloud.

#include "base/diagnostics/errors.h"
#include "base/diagnostics/log.h"
#include "base/scope_exit.h"
#include "base/text.h"
#include "core/notify/notify_manager.h"
#include "core/sha256.h"
#include "persistence/cloud/cloud_archives.h"
#include "persistence/cloud/cloud_save_extra.h"
#include "persistence/cloud/tap_tap_cloud_save_service.h"
#include "persistence/slots/save_slot_manager.h"
#include "persistence/slots/save_slot_storage.h"

namespace qelmara {
namespace {

// Cuts whole characters from the end, so the text stays valid UTF-8; the slot number is the first
// part to go. Without a family name the separator is dropped too: slot 3 gives "存档3", 7 bytes.
std::string ArchiveSummary(const msg::SaveSlot& summary) {
  constexpr std::size_t kMaxBytes = 500;
  const std::string& family = summary.family_name();
  std::string text = fmt::format("{}{}存档{}", family, family.empty() ? "" : "·", summary.slot_index());
  while (text.size() > kMaxBytes) text = Utf8Substr(text, 0, Utf8Length(text) - 1);
  return text;
}

}  // namespace

// Runs after the local save, so errors are logged and shown but not passed on. Forgetting the
// earlier warning first lets each new save warn once more.
void TapTapCloudSaveService::UploadAfterLocalSave(int slotIndex, bool showTips) {
  const std::string account = CurrentAccount();
  if (account.empty()) return;
  failureWarnings_.erase({account, slotIndex});
  try {
    QueueSnapshot(account, slotIndex, showTips);
    changed_.Emit();
    StartWorker();
  } catch (const std::exception& error) {
    LogError("[TapTapCloudSave] 未能创建云端备份任务: {}", error.what());
    ShowFailureOnce(account, slotIndex, std::string("本地存档已保留，云端备份未更新：") + error.what());
  }
}

void TapTapCloudSaveService::QueueSnapshot(const std::string& account, int slot, bool showTips) {
  EnsureStorage();
  SaveSlotStorage::ValidateSlot(slot);
  const auto summary = SaveSlotManager::Instance().GetSlot(slot);
  if (!summary || summary->slot_index() != slot) throw InvalidDataError("本机存档摘要不存在或槽位不匹配");
  const std::string name = SaveSlotManager::GetSlotName(slot);
  const auto format = SaveUtils::GetExistingSaveFormat(name);
  if (!format) throw InvalidDataError("本机存档文件不存在");

  // The hash and the snapshot come from this one read, so they agree even if the file changes
  // later. Create throws on a bad summary before Enqueue has written anything, which leaves an
  // older job in place.
  const std::string body = ReadArchiveBody(SaveUtils::GetSaveFilePath(name, *format));
  CloudUploadQueue::Enqueue(account, slot, body, CloudSaveExtra::Create(*summary, *format, Sha256Hex(body)),
                            ArchiveSummary(*summary), showTips);
  // Or every save made offline would leave its snapshot behind.
  CloudUploadQueue::Cleanup(account, activeUpload_ ? activeUpload_->FileName : "");
}

void TapTapCloudSaveService::ShowFailureOnce(const std::string& account, int slot, const std::string& message) {
  if (failureWarnings_.emplace(account, slot).second) ShowTips(message);
}

std::string TapTapCloudSaveService::GetLocalBackupStatus(int slot) {
  if (!IsLoggedIn()) return "";
  try {
    EnsureStorage();
    SaveSlotStorage::ValidateSlot(slot);
    const auto job = CloudUploadQueue::Read(CurrentAccount(), slot);
    if (!job) return "";
    // Tested before LastError, so a retry of a failed job shows as running, not as failed.
    if (activeUpload_ && activeUpload_->SnapshotId == job->SnapshotId) return "正在备份";
    if (!job->LastError) return "等待备份";
  } catch (const std::exception& error) {
    LogWarning("[TapTapCloudSave] 无法读取备份状态: {}", error.what());
  }
  return "备份失败";
}

// At most one worker runs. A call during a run only sets startRequested_, and the worker starts
// again when it ends; this picks up a slot that was saved anew after failing in the current run.
void TapTapCloudSaveService::StartWorker() {
  if (stopped_ || sdk_ == nullptr || browseCount_ > 0 || operationRunning_ || !IsLoggedIn()) return;
  startRequested_ = workerRunning_;
  if (!std::exchange(workerRunning_, true)) StartRoutine(RunWorkerAsync({CurrentAccount(), accountGeneration_}));
}

Routine TapTapCloudSaveService::RunWorkerAsync(CloudLogin login) {
  co_await NextFrame();
  try {
    EnsureStorage();
    co_await DrainQueue(login);
  } catch (const std::exception& error) {
    LogError("[TapTapCloudSave] 云端队列读取失败: {}", error.what());
  }
  // Cleared before StartWorker, which would otherwise only note the request. A changed login also
  // needs a new run, since this one was bound to the old account.
  workerRunning_ = false;
  if (startRequested_ || !IsCurrent(login)) StartWorker();
}

Routine TapTapCloudSaveService::DrainQueue(CloudLogin login) {
  // A failed job waits for the next run.
  std::set<int> failedSlots;
  // Checked before each job: opening a browse session or starting an operation lets the current
  // upload finish but takes no further one.
  while (IsCurrent(login) && browseCount_ == 0 && !operationRunning_) {
    const std::optional<Job> job = CloudUploadQueue::Next(login.account, failedSlots);
    if (!job) break;
    activeUpload_ = job;
    const ScopeExit finished([this] { activeUpload_.reset(); });
    changed_.Emit();
    try {
      co_await Upload(*job, login);
    } catch (const std::exception& error) {
      // A login change is not the job's fault: it stays queued without a LastError, and the player
      // gets no warning.
      if (dynamic_cast<const CancelledError*>(&error) != nullptr && !IsCurrent(login)) break;
      failedSlots.insert(job->SlotIndex);
      RecordFailedUpload(*job, error.what());
    }
  }
}

// Both arguments are copies, since they are used after suspensions during which the queue and the
// login may change. The snapshot is checked against its own metadata before anything is sent.
Routine TapTapCloudSaveService::Upload(Job job, CloudLogin login) {
  const auto bodyPath = CloudUploadQueue::BodyPath(job);
  const CloudSaveExtra extra = CloudSaveExtra::Parse(job.Extra, job.SlotIndex);
  if (!extra.Describes(ReadArchiveBody(bodyPath)) || extra.IsLegacy()) {
    throw InvalidDataError("待上传快照校验失败，请重新保存该槽");
  }
  const auto listed = co_await sdk_->ListArchives();
  ArchivesByName archives = BuildNameMap(listed);
  RequireAccount(login);

  const ICloudArchiveSdk::Metadata metadata{SaveSlotManager::GetSlotName(job.SlotIndex), job.Summary, job.Extra};
  // A name not yet in the cloud gets an empty entry from operator[], and the empty id selects
  // Create; otherwise the existing archive is updated.
  const std::string& existingId = archives[metadata.name].archiveId;
  const auto answer =
      existingId.empty() ? sdk_->Create(metadata, bodyPath) : sdk_->Update(existingId, metadata, bodyPath);
  const CloudArchive stored = co_await answer;
  // If the login changed during the transfer, the job is not acknowledged. It stays queued under
  // its account and is uploaded again later, finding the archive by its name.
  RequireAccount(login);
  if (stored.archiveId.empty() || stored.fileId.empty()) throw InvalidDataError("云端未确认备份结果");

  CloudUploadQueue::Acknowledge(job);
  failureWarnings_.erase({job.AccountId, job.SlotIndex});
  if (job.ShowTips) ShowTips(fmt::format("存档{}已备份到云端", job.SlotIndex));
  changed_.Emit();
}

// The failure is recorded before the cleanup, and MarkFailed leaves a newer save's record alone.
// In that case the cleanup removes the failed snapshot, which QueueSnapshot had spared while it
// was active.
void TapTapCloudSaveService::RecordFailedUpload(const Job& job, const std::string& message) {
  LogWarning("[TapTapCloudSave] 上传未完成，任务已保留: {}", message);
  RunGuarded("[TapTapCloudSave] 无法记录上传失败:", [&] { CloudUploadQueue::MarkFailed(job, message); });
  activeUpload_.reset();
  // A newer save may have replaced this snapshot while it was being spared.
  CloudUploadQueue::Cleanup(job.AccountId);
  if (CurrentAccount() == job.AccountId)
    ShowFailureOnce(job.AccountId, job.SlotIndex, "本地存档已保存，云端备份暂未更新");
  changed_.Emit();
}

void TapTapCloudSaveService::RequireAccount(const CloudLogin& login) const {
  if (!IsCurrent(login)) throw CancelledError("登录状态已变化");
}

}  // namespace qelmara
