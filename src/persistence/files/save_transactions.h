#pragma once

#include <filesystem>

#include "persistence/files/file_changes.h"

namespace qelmara {

// Changes several files of one folder all together or not at all, whenever the process dies. The
// old files are copied aside and listed in a journal before any is touched.
class SaveTransactions {
 public:
  explicit SaveTransactions(const std::filesystem::path& root);

  void Commit(const FileChanges& changes) const;
  // Undoes every transaction that never reached its commit mark.
  void RecoverPending() const;

  // The full form of `path`. Throws InvalidDataError unless it lies below the folder.
  std::filesystem::path ResolveInsideRoot(const std::filesystem::path& path) const;

 private:
  class Transaction;

  std::filesystem::path root_;
};

}  // namespace qelmara
