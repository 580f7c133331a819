#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "persistence/files/file_changes.h"

namespace qelmara {

// Changes several files of one folder all together or not at all, whenever the process dies. The
// old files are copied aside and listed in a journal before any is touched.
class SaveTransactions {
 public:
  // Whether one transaction may change all of these files, given relative to the folder.
  using Scope = std::function<bool(const std::vector<std::filesystem::path>& files)>;

  // With no scope, a transaction may change any files of the folder.
  explicit SaveTransactions(const std::filesystem::path& root, Scope scope = {});

  // Throws InvalidDataError, touching nothing, for a set of files outside the scope.
  void Commit(const FileChanges& changes) const;
  // Undoes every transaction that never reached its commit mark. A journal naming files outside the scope counts
  // as corrupt.
  void RecoverPending() const;
  // Removes what crashes left that no journal needs: the copies of transactions that never began, temporaries, and
  // backups of files that were put back in place. Nothing outside the folder, nor behind a link, is touched.
  void SweepLeftovers() const;

  // The full form of `path`. Throws InvalidDataError unless it lies below the folder with no link on the way; the
  // file itself may be a link, which the transactions replace or delete but never follow.
  std::filesystem::path ResolveInsideRoot(const std::filesystem::path& path) const;

 private:
  class Transaction;

  void CheckScope(const std::vector<std::filesystem::path>& paths) const;
  void ReplaceForeignTransactionsFolder() const;

  std::filesystem::path root_;
  Scope scope_;
};

}  // namespace qelmara
