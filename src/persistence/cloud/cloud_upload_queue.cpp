/*
 * Keeps pending uploads on disk as pairs of files: a JSON record with a fixed name for each slot,
 * and a snapshot body with a fresh name for each save. A new save overwrites the record, which is
 * how it replaces the older job, while the older body stays until a cleanup finds that no record
 * names it. Jobs are told apart by their snapshot id, so the outcome of an upload is applied only
 * if the record still holds the job that was uploaded.
 */
#include "persistence/cloud/cloud_upload_queue.h"

#include <strings.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "base/diagnostics/errors.h"
#include "base/diagnostics/log.h"
#include "base/ranges.h"
#include "core/sha256.h"
#include "persistence/cloud/cloud_save_extra.h"
#include "persistence/files/atomic_save_file.h"
#include "persistence/files/save_transactions.h"
#include "persistence/save_utils.h"
#include "persistence/slots/save_slot_manager.h"

namespace qelmara {
namespace {

using Job = CloudUploadQueue::Job;
using Json = nlohmann::ordered_json;
using Path = CloudUploadQueue::Path;

constexpr std::size_t kMaxRecordBytes = 1 << 20;

Path Root() { return SaveUtils::SaveDirectory() / ".cloud-upload"; }
Path RecordIn(const Path& folder, int slot) { return folder / fmt::format("slot-{}.json", slot); }

// The queue lives inside the save folder: a link in the place of its folder or of an account's would lead its reads,
// writes and deletions out of it. Throws InvalidDataError then.
const Path& Inside(const Path& path) {
  SaveTransactions(SaveUtils::SaveDirectory()).ResolveInsideRoot(path);
  return path;
}

std::string SnapshotName(const std::string& snapshotId) { return "snapshot-" + snapshotId + ".bin"; }

// Steps of 100 ns since the year 1.
std::int64_t NowInTicks() {
  constexpr std::int64_t kTicksBefore1970 = 621355968000000000;
  // One second is 10,000,000 ticks, so 1970-01-01 00:00:01 gives 621355968010000000.
  return kTicksBefore1970 + std::chrono::system_clock::now().time_since_epoch() / std::chrono::nanoseconds(100);
}

// Recovery runs before the existence test, so the answer reflects the state it leaves behind.
bool HasRecord(const Path& file) {
  AtomicSaveFile::Recover(Inside(file));
  return Files().Exists(file);
}

std::optional<Job> ParseRecord(const Path& file) {
  const std::string bytes = Files().ReadAllBytes(file, kMaxRecordBytes);
  const Json record = Json::parse(SkipByteOrderMarks(bytes));
  if (record.is_null()) return std::nullopt;
  // A missing key and a null both give nullopt; WriteRecord stores null when a job has no
  // LastError.
  const auto text = [&](const char* key) {
    return record.contains(key) && !record[key].is_null() ? std::optional(record[key].get<std::string>())
                                                          : std::nullopt;
  };
  return Job{text("AccountId").value_or(""),
             record.value("SlotIndex", 0),
             text("SnapshotId").value_or(""),
             text("FileName").value_or(""),
             text("Extra").value_or(""),
             text("Summary").value_or(""),
             record.value("CreatedTicks", std::int64_t{0}),
             record.value("ShowTips", false),
             text("LastError")};
}

// LastError can hold any exception text. Bytes that are not valid UTF-8 are replaced, where the
// default handler would throw and the record would not be written.
void WriteRecord(const Job& job) {
  const Json record{{"AccountId", job.AccountId},
                    {"SlotIndex", job.SlotIndex},
                    {"SnapshotId", job.SnapshotId},
                    {"FileName", job.FileName},
                    {"Extra", job.Extra},
                    {"Summary", job.Summary},
                    {"CreatedTicks", job.CreatedTicks},
                    {"ShowTips", job.ShowTips},
                    {"LastError", job.LastError ? Json(*job.LastError) : Json()}};
  AtomicSaveFile::WriteAllText(Inside(CloudUploadQueue::Manifest(job.AccountId, job.SlotIndex)),
                               record.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// The file name must be the one derived from the id, and the id must be 32 hex digits, so a record
// cannot point BodyPath at some other file.
bool IsValid(const Job& job, const std::string& account, int slot) {
  const bool hasId =
      job.SnapshotId.size() == 32 && job.SnapshotId.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
  return hasId && job.AccountId == account && job.SlotIndex == slot && job.FileName == SnapshotName(job.SnapshotId);
}

bool IsStillQueued(const Job& job) {
  const auto queued = CloudUploadQueue::Read(job.AccountId, job.SlotIndex);
  return queued && queued->SnapshotId == job.SnapshotId;
}

template <typename F>
void WarnOnFailure(const char* what, F&& step) {
  try {
    step();
  } catch (const std::exception& error) {
    LogWarning("[TapTapCloudSave] {}: {}", what, error.what());
  }
}

}  // namespace

// Hashing turns an account id of any length or characters into a plain folder name, which
// AccountDirectories can recognise by its form.
Path CloudUploadQueue::AccountDirectory(const std::string& account) { return Root() / Sha256Hex(account); }

Path CloudUploadQueue::Manifest(const std::string& account, int slot) {
  return RecordIn(AccountDirectory(account), slot);
}

std::vector<Path> CloudUploadQueue::AccountDirectories() {
  return Filter(Files().ListDirectories(Root()),
                [](const Path& folder) { return CloudSaveExtra::IsHash(folder.filename().string()); });
}

// The new id gives the body a file of its own, so a snapshot that is being uploaded is not
// overwritten. The older job's body remains until the caller runs Cleanup.
void CloudUploadQueue::Enqueue(const std::string& account, int slot, std::string_view body, std::string extra,
                               std::string summary, bool showTips) {
  const std::string snapshotId = NewFileId();
  const Job job{account,      slot,    snapshotId, SnapshotName(snapshotId), std::move(extra), std::move(summary),
                NowInTicks(), showTips};
  // The body first, so that a record never names one that is half written.
  AtomicSaveFile::WriteAllBytes(Inside(BodyPath(job)), body);
  WriteRecord(job);
}

std::optional<Job> CloudUploadQueue::Read(const std::string& account, int slot) {
  const Path file = Manifest(account, slot);
  try {
    Inside(file);
  } catch (const InvalidDataError& error) {
    LogError("[TapTapCloudSave] 无法读取待上传记录: {}", error.what());
    return std::nullopt;
  }
  // Stands outside both try blocks, so an error during recovery reaches the caller instead of
  // counting as an empty slot.
  if (!HasRecord(file)) return std::nullopt;
  try {
    std::optional<Job> job = ParseRecord(file);
    if (job && !IsValid(*job, account, slot)) throw InvalidDataError("云端备份队列记录无效");
    return job;
  } catch (const std::exception& error) {
    LogError("[TapTapCloudSave] 无法读取待上传记录: {}", error.what());
    return std::nullopt;
  }
}

std::optional<Job> CloudUploadQueue::Next(const std::string& account, const std::set<int>& excludedSlots) {
  std::optional<Job> oldest;
  for (int slot = 1; slot <= SaveSlotManager::MAX_SLOT_COUNT; ++slot) {
    if (excludedSlots.contains(slot)) continue;
    const std::optional<Job> job = Read(account, slot);
    // Strictly less keeps the lower slot on a tie: with ticks 50, 30 and 30 in slots 1 to 3, slot
    // 2 is returned.
    if (job && (!oldest || job->CreatedTicks < oldest->CreatedTicks)) oldest = job;
  }
  return oldest;
}

void CloudUploadQueue::MarkFailed(const Job& job, const std::string& error) {
  if (!IsStillQueued(job)) return;
  // The copy keeps CreatedTicks, so a failed job does not lose its place in the order.
  Job failed = job;
  failed.LastError = error;
  WriteRecord(failed);
}

// Cleanup runs even if a newer save has taken over the record: the uploaded body is then named by
// no record and can go, while the newer one is kept.
void CloudUploadQueue::Acknowledge(const Job& job) {
  if (IsStillQueued(job)) AtomicSaveFile::Delete(Inside(Manifest(job.AccountId, job.SlotIndex)));
  Cleanup(job.AccountId);
}

// Only the record is listed, with nullopt for its removal. The body is left for the Cleanup that
// callers run after their commit.
FileChanges CloudUploadQueue::CancellationChanges(const std::string& account, int slot) {
  return {{Manifest(account, slot).string(), std::nullopt}};
}

FileChanges CloudUploadQueue::CancellationChangesAllAccounts(int slot) {
  FileChanges changes;
  for (const Path& folder : AccountDirectories()) changes[RecordIn(folder, slot).string()] = std::nullopt;
  return changes;
}

// Failures are only logged, because callers get here after their real work is done; a throw would
// report a finished restore or upload as failed.
void CloudUploadQueue::Cleanup(const std::string& account, const std::string& sparedFileName) {
  WarnOnFailure("清理上传快照失败", [&] { CleanupDirectory(AccountDirectory(account), sparedFileName); });
}

void CloudUploadQueue::CleanupAllAccounts() {
  WarnOnFailure("清理上传快照失败", [] {
    for (const Path& folder : AccountDirectories()) CleanupDirectory(folder, {});
  });
}

void CloudUploadQueue::CleanupDirectory(const Path& folder, const std::string& sparedFileName) {
  std::vector<std::string> kept{sparedFileName};
  Inside(RecordIn(folder, 1));
  for (int slot = 1; slot <= SaveSlotManager::MAX_SLOT_COUNT; ++slot) {
    if (!HasRecord(RecordIn(folder, slot))) continue;
    // ParseRecord is used rather than Read because it throws on a record it cannot parse, which
    // ends the cleanup before any snapshot is deleted. Read would report no job, and the body
    // belonging to that record would be removed.
    if (const auto job = ParseRecord(RecordIn(folder, slot))) kept.push_back(job->FileName);
  }
  for (const Path& file : Files().ListFiles(folder)) {
    const std::string name = file.filename();
    const auto isThis = [&](const std::string& other) { return strcasecmp(name.c_str(), other.c_str()) == 0; };
    if (!name.starts_with("snapshot-") || !name.ends_with(".bin") || std::ranges::any_of(kept, isThis)) continue;
    // Guarded one by one, so a file that cannot be deleted does not keep the rest from being
    // tried.
    WarnOnFailure("清理旧上传快照失败", [&] { AtomicSaveFile::Delete(file); });
  }
}

}  // namespace qelmara
