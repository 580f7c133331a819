// The cloud service's side of the slot screen: listing, restoring and deleting.

#include <google/protobuf/util/message_differencer.h>

#include "base/diagnostics/errors.h"
#include "base/diagnostics/log.h"
#include "base/scope_exit.h"
#include "messages/save/main.h"
#include "persistence/cloud/cloud_archives.h"
#include "persistence/cloud/cloud_save_extra.h"
#include "persistence/cloud/tap_tap_cloud_save_service.h"
#include "persistence/save_data_migration.h"
#include "persistence/save_manager.h"
#include "persistence/slots/save_slot_manager.h"
#include "persistence/slots/save_slot_storage.h"

namespace qelmara {
namespace {

// Earlier versions kept the summaries in an archive of their own.
constexpr char GlobalArchiveName[] = "GLOBAL";

// The extra is compared too: in the current format it carries the save time and the hash, so other
// contents under the same ids no longer count as the archive the player chose.
bool SameArchive(const CloudArchive& a, const CloudArchive& b) {
  return a.archiveId == b.archiveId && a.fileId == b.fileId && a.extra == b.extra;
}

// Tells whether the cloud copy equals the slot on disk. The extra must have a summary, which holds
// because Describe calls this only for one that is not legacy. A job still queued counts as no
// match, and the file is read and hashed last, after the cheaper tests. An error gives false, so
// the archive is still listed.
bool MatchesLocal(const std::string& account, int slot, const CloudSaveExtra& extra) {
  try {
    const auto local = SaveSlotManager::Instance().GetSlot(slot);
    const std::string name = SaveSlotManager::GetSlotName(slot);
    const auto format = SaveUtils::GetExistingSaveFormat(name);
    return local && format && !CloudUploadQueue::Read(account, slot) &&
           google::protobuf::util::MessageDifferencer::Equals(*local, *extra.summary) &&
           extra.Describes(ReadArchiveBody(SaveUtils::GetSaveFilePath(name, *format)));
  } catch (const std::exception&) {
    return false;
  }
}

// Finds the old summary by slot, name and, if the archive recorded one, save time. With time
// 1700000000 a summary from another second is passed over; with time 0 the first with the right
// slot and name is taken. An empty oldGlobal leads to the placeholder, so a legacy slot gets a
// summary either way.
msg::SaveSlot LegacySummary(const CloudSlotInfo& info, const msg::GlobalData& oldGlobal) {
  const std::int64_t time = CloudSaveExtra::Parse(info.Archive.extra, info.SlotIndex).saveTime;
  for (const msg::SaveSlot& summary : oldGlobal.game_save_module().save_slot_list()) {
    if (summary.slot_index() == info.SlotIndex && summary.save_name() == info.Archive.name &&
        (time < 1 || summary.save_time_seconds() == time)) {
      return summary;
    }
  }
  msg::SaveSlot placeholder;
  placeholder.set_slot_index(info.SlotIndex);
  placeholder.set_save_name(info.Archive.name);
  placeholder.set_family_name("旧版云存档");
  placeholder.set_save_time_seconds(time);
  return placeholder;
}

// Size and hash are tested before the body is parsed, and the data is validated again after
// migration, which may have changed it. A legacy extra has neither hash nor format, so the hash
// test is skipped and the format guessed. Restore calls this before it commits, so a throw here
// leaves the local slot as it was.
msg::GameMainData DecodeGame(const std::string& body, const CloudSaveExtra& extra) {
  CloudSaveExtra::ValidateBodySize(body.size());
  if (!extra.IsLegacy() && !extra.Describes(body)) throw InvalidDataError("云端存档校验失败，本机存档未改变");
  auto data =
      SaveSlotStorage::Deserialize<msg::GameMainData>(body, extra.IsLegacy() ? GuessLegacyFormat(body) : extra.format);
  SaveSlotStorage::ValidateGameData(data);
  if (const auto migration = SaveDataMigration::TryMigrate(data); !migration)
    throw InvalidDataError(*migration.failReason);
  SaveSlotStorage::ValidateGameData(data);
  return data;
}

}  // namespace

bool CloudSaveBrowseSession::IsValid() const {
  return !isDisposed_ && TapTapCloudSaveService::Instance().IsCurrent(login_);
}

void CloudSaveBrowseSession::Dispose() {
  // A second call does nothing, so a session lowers browseCount_ once.
  if (std::exchange(isDisposed_, true)) return;
  TapTapCloudSaveService& service = TapTapCloudSaveService::Instance();
  --service.browseCount_;
  // An open session holds uploads back. StartWorker still returns early while another session or
  // an operation remains.
  service.StartWorker();
}

TapTapCloudSaveService::Session TapTapCloudSaveService::BeginBrowseSession() {
  // Both may throw, so they come before browseCount_ goes up; a raised count with no session to
  // lower it would keep the worker from starting.
  RequireMainMenu();
  EnsureStorage();
  ++browseCount_;
  auto session = std::make_shared<CloudSaveBrowseSession>();
  session->login_ = {CurrentAccount(), accountGeneration_};
  session->id_ = NewFileId();
  return session;
}

void TapTapCloudSaveService::RequireMainMenu() const {
  if (isInGame_ && isInGame_()) throw InvalidOperationError("请返回主菜单后管理云端备份");
}

void TapTapCloudSaveService::ValidateSession(const Session& session, bool needsLogin) const {
  if (session == nullptr || !session->IsValid()) throw CancelledError("页面或登录状态已变化，请重新打开存档页面");
  RequireMainMenu();
  if (needsLogin && session->login_.account.empty()) throw InvalidOperationError("请先登录 TapTap 后查看云端备份");
}

// The session is checked at once and again after the wait, since the page or the login may have
// changed in between. While operationRunning_ is set the worker takes no new job; the scope guard
// clears it after success and after a throw alike, then StartWorker decides whether uploads may go
// on.
template <typename T>
Pending<T> TapTapCloudSaveService::RunOperation(Session session, bool needsLogin,
                                                std::function<Routine(Pending<T>)> operation) {
  return Pending<T>::Run([=, this](Pending<T> result) -> Routine {
    ValidateSession(session, needsLogin);
    co_await WaitUntil([this] { return !IsBusy(); });
    ValidateSession(session, needsLogin);
    operationRunning_ = true;
    const ScopeExit exitOperation([this] {
      operationRunning_ = false;
      StartWorker();
    });
    co_await operation(result);
  });
}

Pending<TapTapCloudSaveService::CloudSlots> TapTapCloudSaveService::GetSlotsAsync(Session session) {
  return RunOperation<CloudSlots>(session, true, std::bind_front(&TapTapCloudSaveService::ListSlots, this, session));
}

Routine TapTapCloudSaveService::ListSlots(Session session, Pending<CloudSlots> result) {
  const auto listed = co_await sdk_->ListArchives();
  const ArchivesByName archives = BuildNameMap(listed);
  ValidateSession(session, true);

  CloudSlots slots;
  for (int slot = 1; slot <= SaveSlotManager::MAX_SLOT_COUNT; ++slot) {
    const auto found = archives.find(SaveSlotManager::GetSlotName(slot));
    if (found != archives.end()) slots[slot] = Describe(session, slot, found->second);
  }

  msg::GlobalData oldGlobal;
  if (archives.contains(GlobalArchiveName) &&
      std::ranges::any_of(slots, [](const auto& entry) { return entry.second.IsLegacy; })) {
    // A failure here costs only the old summaries: oldGlobal stays empty and LegacySummary falls
    // back to placeholders.
    try {
      const CloudArchive& archive = archives.at(GlobalArchiveName);
      const std::string body = co_await sdk_->Download(archive.archiveId, archive.fileId);
      CloudSaveExtra::ValidateBodySize(body.size());
      oldGlobal = SaveSlotStorage::Deserialize<msg::GlobalData>(body, GuessLegacyFormat(body));
    } catch (const std::exception& error) {
      LogWarning("[TapTapCloudSave] 旧版全局摘要不可用: {}", error.what());
    }
    // Outside the try block, so that a cancelled session ends the listing instead of being logged
    // as a missing summary.
    ValidateSession(session, true);
  }
  for (auto& [slot, info] : slots) {
    if (info.IsLegacy) info.Summary = LegacySummary(info, oldGlobal);
  }
  result.Resolve(std::move(slots));
}

CloudSlotInfo TapTapCloudSaveService::Describe(const Session& session, int slot, const CloudArchive& archive) const {
  CloudSlotInfo info{.SlotIndex = slot, .Archive = archive, .SessionId = session->id_};
  // A damaged archive becomes an entry with an Error, so one bad slot does not hide the others.
  try {
    if (archive.archiveId.empty() || archive.fileId.empty()) throw InvalidDataError("云端备份文件信息不完整");
    const CloudSaveExtra extra = CloudSaveExtra::Parse(archive.extra, slot);
    info.Summary = extra.summary;
    info.IsLegacy = extra.IsLegacy();
    info.IsBackedUp = !info.IsLegacy && MatchesLocal(session->login_.account, slot, extra);
  } catch (const std::exception& error) {
    info.Error = std::string("此备份暂时无法恢复：") + error.what();
  }
  return info;
}

Pending<> TapTapCloudSaveService::RestoreSlotAsync(Session session, CloudSlotInfo expected) {
  return RunOperation<std::monostate>(
      session, true, std::bind_front(&TapTapCloudSaveService::Restore, this, session, std::move(expected)));
}

Routine TapTapCloudSaveService::Restore(Session session, CloudSlotInfo expected, Pending<> result) {
  if (expected.SessionId != session->id_) throw InvalidOperationError("云端列表已失效，请刷新后重试");
  const int slot = expected.SlotIndex;
  SaveSlotStorage::ValidateSlot(slot);
  if (!expected.isUsable()) throw InvalidDataError(expected.Error);

  const auto listed = co_await sdk_->ListArchives();
  // When the name is gone from the list, operator[] gives a default CloudArchive, which then fails
  // the comparison below.
  const CloudArchive archive = BuildNameMap(listed)[SaveSlotManager::GetSlotName(slot)];
  ValidateSession(session, true);
  if (!SameArchive(archive, expected.Archive)) throw InvalidOperationError("云端备份已变化，请刷新列表后重试");
  const std::string body = co_await sdk_->Download(archive.archiveId, archive.fileId);
  ValidateSession(session, true);

  const CloudSaveExtra extra = CloudSaveExtra::Parse(archive.extra, slot);
  const msg::GameMainData data = DecodeGame(body, extra);
  // For an old copy the listed summary already has the best time and version there are.
  const msg::SaveSlot summary = extra.summary.value_or(expected.Summary.value_or(msg::SaveSlot()));
  const std::string& account = session->login_.account;
  // The queued upload is cancelled in the same commit that replaces the slot. Left in the queue,
  // it would later send the replaced save over the cloud copy just restored.
  SaveManager::Instance().CommitRestoredSlot(slot, data, summary, CloudUploadQueue::CancellationChanges(account, slot));
  CloudUploadQueue::Cleanup(account);
  changed_.Emit();
  result.Resolve();
}

Pending<> TapTapCloudSaveService::DeleteLocalSlotAsync(Session session, int slot) {
  return RunOperation<std::monostate>(std::move(session), false, [this, slot](Pending<> result) -> Routine {
    SaveSlotStorage::ValidateSlot(slot);
    // Needs no login, so the slot's jobs are cancelled in each account's folder, not just in the
    // current one's.
    SaveManager::Instance().CommitDeletedSlot(slot, CloudUploadQueue::CancellationChangesAllAccounts(slot));
    CloudUploadQueue::CleanupAllAccounts();
    changed_.Emit();
    co_return result.Resolve();
  });
}

}  // namespace qelmara
