#include "persistence/files/save_transactions.h"

#include <fmt/format.h>

#include <mutex>
#include <regex>

#include "base/diagnostics/errors.h"
#include "base/diagnostics/log.h"
#include "persistence/files/atomic_save_file.h"
#include "persistence/files/transaction_journal.h"

namespace qelmara {
namespace {

using Path = std::filesystem::path;

constexpr std::string_view kTransactionsFolder = ".slot-transactions";
constexpr std::string_view kCloudUploadFolder = ".cloud-upload";

std::recursive_mutex transactionLock;

bool HasNul(std::string_view text) { return text.find('\0') != std::string_view::npos; }

bool IsBareFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && !HasNul(name) && Path(name).filename() == name;
}

bool IsBelow(const Path& path, const Path& root) {
  return path.string().starts_with(root.string() + Path::preferred_separator);
}

Path BackupOf(Path path) { return path += AtomicSaveFile::BackupSuffix; }

// A link in a file's place is dropped, never followed: the file is then written or deleted as if it were missing.
void DropLink(const Path& path) {
  if (Files().IsLink(path)) Files().Delete(path);
}

bool HasJournal(const Path& directory) {
  const Path journal = directory / JournalName;
  return Files().IsLink(journal) || Files().Exists(journal) || Files().Exists(BackupOf(journal));
}

bool IsTemporary(const std::string& name) {
  static const std::regex temporary(".+\\.atomic-tmp-[0-9a-f]{32}");
  return std::regex_match(name, temporary);
}

// Whatever a transaction writes into its own folder: copies, the journal, and their temporaries and backups.
bool IsTransactionFile(const std::string& name) { return name.starts_with("before-") || name.starts_with(JournalName); }

template <typename Step>
void WarnOnFailure(Step&& step) {
  try {
    step();
  } catch (const std::exception& error) {
    LogWarning("[SaveSlotStorage] 清理恢复文件失败: {}", error.what());
  }
}

// Temporaries of writes that a crash cut short, and backups that their files no longer need.
void SweepFolder(const Path& folder) {
  for (const Path& file : Files().ListFiles(folder)) {
    const std::string name = file.filename();
    WarnOnFailure([&] {
      if (IsTemporary(name)) return Files().Delete(file);
      if (!name.ends_with(AtomicSaveFile::BackupSuffix) || name == AtomicSaveFile::BackupSuffix) return;
      const Path original = folder / name.substr(0, name.size() - AtomicSaveFile::BackupSuffix.size());
      if (!AtomicSaveFile::Recover(original) && !Files().IsLink(original)) Files().Delete(file);
    });
  }
}

std::string ReadWhole(const Path& path) { return Files().ReadAllBytes(path, kMaxSaveFileBytes); }

// Every write replaces a file rather than changing it, so a second name keeps the bytes as they are now, without
// reading and writing the whole slot again; the journal that follows flushes the folder. Where no second name can be
// given, the bytes are copied.
void KeepAside(const Path& target, const Path& copy) {
  if (Files().TryLink(target, copy, kMaxSaveFileBytes)) return;
  AtomicSaveFile::WriteAllBytes(copy, ReadWhole(target));
}

// A file that is already right is left alone, so that undoing a save on a full disk needs no room.
void Restore(const Path& target, const Path& copy) {
  const std::string contents = ReadWhole(copy);
  DropLink(target);
  if (Files().Exists(target) && Files().Describe(target).size == contents.size() && ReadWhole(target) == contents) {
    return;
  }
  AtomicSaveFile::WriteAllBytes(target, contents);
}

}  // namespace

// One transaction's folder and journal.
class SaveTransactions::Transaction {
 public:
  Transaction(const SaveTransactions& owner, Path directory, TransactionJournal journal = {})
      : owner_(owner), directory_(std::move(directory)), journal_(std::move(journal)) {}

  void Run(const FileChanges& changes) {
    owner_.ResolveInsideRoot(directory_ / JournalName);
    Files().CreateDirectory(directory_);
    try {
      for (const auto& change : changes) BackUp(owner_.ResolveInsideRoot(change.first));
      WriteJournal(directory_, journal_);
    } catch (const std::exception&) {
      Cleanup();
      throw;
    }
    try {
      Apply(changes);
    } catch (const std::exception& error) {
      Abort(error);
      throw;
    }
    Cleanup();
  }

  void Recover() {
    if (!journal_.Committed) Rollback();
    Cleanup();
  }

 private:
  void BackUp(const Path& target) {
    AtomicSaveFile::Recover(target);
    // A link is not the file: what it leads to is never copied, and an undo leaves the place empty.
    const bool existed = !Files().IsLink(target) && Files().Exists(target);
    const TransactionEntry entry{target.lexically_relative(owner_.root_).string(), existed,
                                 fmt::format("before-{}.bin", journal_.Entries.size())};
    journal_.Entries.push_back(entry);
    if (entry.Existed) KeepAside(target, directory_ / entry.Backup);
  }

  void Apply(const FileChanges& changes) {
    for (const auto& [path, contents] : changes) {
      const Path target = owner_.ResolveInsideRoot(path);
      DropLink(target);
      if (contents) {
        AtomicSaveFile::WriteAllBytes(target, *contents);
      } else {
        AtomicSaveFile::Delete(target);
      }
    }
    Mark(true);
  }

  void Abort(const std::exception& cause) {
    try {
      // The commit mark may be in place although flushing it failed. A crash in the middle of the
      // rollback must not find it there.
      AtomicSaveFile::Recover(directory_ / JournalName);
      if (ReadJournal(directory_).Committed) Mark(false);
      Rollback();
    } catch (const std::exception& error) {
      throw IoError(
          fmt::format("本机存档修复未完成，请检查存储空间后重新启动游戏 ({}; {})", cause.what(), error.what()));
    }
    Cleanup();
  }

  void Mark(bool committed) {
    TransactionJournal marked = journal_;
    marked.Committed = committed;
    WriteJournal(directory_, marked);
    journal_.Committed = committed;
  }

  // A journal chooses what gets overwritten, so all of it is checked before any file is touched.
  void ValidateEntries() const {
    for (const TransactionEntry& entry : journal_.Entries) {
      owner_.ResolveInsideRoot(entry.Path);
      if (!entry.Existed) continue;
      if (!IsBareFileName(entry.Backup)) throw InvalidDataError("存档恢复路径无效");
      const Path copy = owner_.ResolveInsideRoot(directory_ / entry.Backup);
      if (Files().IsLink(copy)) throw InvalidDataError("存档操作路径不在本机存档目录内");
      AtomicSaveFile::Recover(copy);
      if (!Files().Exists(copy)) throw InvalidDataError("存档恢复路径无效");
    }
  }

  void Rollback() {
    ValidateEntries();
    for (const TransactionEntry& entry : journal_.Entries) {
      const Path target = owner_.ResolveInsideRoot(entry.Path);
      if (entry.Existed) {
        Restore(target, directory_ / entry.Backup);
      } else {
        DropLink(target);
        AtomicSaveFile::Delete(target);
      }
    }
    try {
      Mark(true);
    } catch (const IoError&) {
      // No room for the mark. Having no journal ends the transaction just as well.
      AtomicSaveFile::Delete(directory_ / JournalName);
    }
  }

  void Cleanup() const {
    try {
      // An open journal must not outlive its copies, or no recovery could ever finish it.
      if (!journal_.Committed) AtomicSaveFile::Delete(directory_ / JournalName);
      // A copy that a crash brings back is a leftover for the next recovery or sweep, so only the journal's own
      // deletion waits for the disk, and takes the copies' with it.
      for (const TransactionEntry& entry : journal_.Entries) {
        if (IsBareFileName(entry.Backup)) AtomicSaveFile::DeleteUnflushed(directory_ / entry.Backup);
      }
      AtomicSaveFile::Delete(directory_ / JournalName);
      for (const Path& file : Files().ListFiles(directory_)) {
        if (file.filename().string().find(AtomicSaveFile::TemporaryMark) != std::string::npos) {
          Files().Delete(file);
        }
      }
      Files().DeleteDirectory(directory_);
    } catch (const std::exception& error) {
      LogWarning("[SaveSlotStorage] 清理恢复文件失败: {}", error.what());
    }
  }

  const SaveTransactions& owner_;
  Path directory_;
  TransactionJournal journal_;
};

SaveTransactions::SaveTransactions(const Path& root, Scope scope) : root_(FullPath(root)), scope_(std::move(scope)) {}

void SaveTransactions::Commit(const FileChanges& changes) const {
  if (changes.empty()) return;
  // A journal that the recovery would refuse must never be written.
  std::vector<Path> paths;
  for (const auto& change : changes) paths.push_back(ResolveInsideRoot(change.first).lexically_relative(root_));
  if (scope_ && !scope_(paths)) throw InvalidDataError("存档操作路径不在本机存档目录内");

  const std::scoped_lock lock(transactionLock);
  RecoverPending();
  ReplaceForeignTransactionsFolder();
  Transaction(*this, root_ / kTransactionsFolder / NewFileId()).Run(changes);
}

void SaveTransactions::RecoverPending() const {
  const std::scoped_lock lock(transactionLock);
  // The listing does not follow a link in the transactions folder's place.
  for (const Path& directory : Files().ListDirectories(root_ / kTransactionsFolder)) {
    AtomicSaveFile::Recover(directory / JournalName);
    if (!Files().IsLink(directory / JournalName) && !Files().Exists(directory / JournalName)) continue;
    const TransactionJournal journal = ReadJournal(directory);
    std::vector<Path> paths;
    for (const TransactionEntry& entry : journal.Entries) {
      paths.push_back(ResolveInsideRoot(entry.Path).lexically_relative(root_));
    }
    CheckScope(paths);
    Transaction(*this, directory, journal).Recover();
  }
}

void SaveTransactions::CheckScope(const std::vector<Path>& paths) const {
  if (scope_ && !scope_(paths)) ThrowCorruptJournal();
}

void SaveTransactions::SweepLeftovers() const {
  const std::scoped_lock lock(transactionLock);
  WarnOnFailure([&] {
    for (const Path& directory : Files().ListDirectories(root_ / kTransactionsFolder)) {
      // A journal still there is one that recovery refused: it stays for the developer, with its copies.
      if (HasJournal(directory)) continue;
      WarnOnFailure([&] {
        for (const Path& file : Files().ListFiles(directory)) {
          if (IsTransactionFile(file.filename()) || IsTemporary(file.filename())) Files().Delete(file);
        }
        Files().DeleteDirectory(directory);
      });
    }
    SweepFolder(root_);
    for (const Path& account : Files().ListDirectories(root_ / kCloudUploadFolder)) SweepFolder(account);
  });
}

// The folder is made anew when a link or a file has taken its name: the transactions must not go where it leads.
void SaveTransactions::ReplaceForeignTransactionsFolder() const {
  const Path folder = root_ / kTransactionsFolder;
  if (!Files().IsLink(folder) && !Files().Exists(folder)) return;
  LogWarning("[SaveSlotStorage] 存档事务目录不是本机目录，已移除: {}", folder.string());
  Files().Delete(folder);
}

Path SaveTransactions::ResolveInsideRoot(const Path& path) const {
  const Path full = FullPath(root_ / path);
  if (HasNul(path.native()) || !IsBelow(full, root_)) throw InvalidDataError("存档操作路径不在本机存档目录内");
  const Path folder = Files().ResolveLinks(full.parent_path());
  const Path root = Files().ResolveLinks(root_);
  if (folder != root && !IsBelow(folder, root)) throw InvalidDataError("存档操作路径不在本机存档目录内");
  return full;
}

}  // namespace qelmara
