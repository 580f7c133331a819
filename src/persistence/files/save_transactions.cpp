#include "persistence/files/save_transactions.h"

#include <fmt/format.h>

#include <mutex>

#include "base/errors.h"
#include "base/log.h"
#include "persistence/files/atomic_save_file.h"
#include "persistence/files/transaction_journal.h"

namespace qelmara {
namespace {

using Path = std::filesystem::path;

constexpr std::string_view kTransactionsFolder = ".slot-transactions";

std::recursive_mutex transactionLock;

bool HasNul(std::string_view text) { return text.find('\0') != std::string_view::npos; }

bool IsBareFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && !HasNul(name) && Path(name).filename() == name;
}

bool IsBelow(const Path& path, const Path& root) {
  return path.string().starts_with(root.string() + Path::preferred_separator);
}

std::string ReadWhole(const Path& path) { return Files().ReadAllBytes(path, kMaxSaveFileBytes); }

// A file that is already right is left alone, so that undoing a save on a full disk needs no room.
void Restore(const Path& target, const Path& copy) {
  const std::string contents = ReadWhole(copy);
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
    const TransactionEntry entry{target.lexically_relative(owner_.root_).string(), Files().Exists(target),
                                 fmt::format("before-{}.bin", journal_.Entries.size())};
    journal_.Entries.push_back(entry);
    if (entry.Existed) AtomicSaveFile::WriteAllBytes(directory_ / entry.Backup, ReadWhole(target));
  }

  void Apply(const FileChanges& changes) {
    for (const auto& [path, contents] : changes) {
      const Path target = owner_.ResolveInsideRoot(path);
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
      for (const TransactionEntry& entry : journal_.Entries) {
        if (IsBareFileName(entry.Backup)) AtomicSaveFile::Delete(directory_ / entry.Backup);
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

SaveTransactions::SaveTransactions(const Path& root) : root_(FullPath(root)) {}

void SaveTransactions::Commit(const FileChanges& changes) const {
  if (changes.empty()) return;
  const std::scoped_lock lock(transactionLock);
  RecoverPending();
  Transaction(*this, root_ / kTransactionsFolder / NewFileId()).Run(changes);
}

void SaveTransactions::RecoverPending() const {
  const std::scoped_lock lock(transactionLock);
  for (const Path& directory : Files().ListDirectories(root_ / kTransactionsFolder)) {
    AtomicSaveFile::Recover(directory / JournalName);
    if (!Files().Exists(directory / JournalName)) continue;
    Transaction(*this, directory, ReadJournal(directory)).Recover();
  }
}

Path SaveTransactions::ResolveInsideRoot(const Path& path) const {
  const Path full = FullPath(root_ / path);
  if (HasNul(path.native()) || !IsBelow(full, root_) ||
      !IsBelow(Files().ResolveLinks(full), Files().ResolveLinks(root_))) {
    throw InvalidDataError("存档操作路径不在本机存档目录内");
  }
  return full;
}

}  // namespace qelmara
