#pragma once

#include <filesystem>
#include <string_view>

#include "persistence/files/file_system.h"

namespace qelmara {

// Replaces or deletes one file so that it is never seen half written. Safe from any thread.
class AtomicSaveFile {
 public:
  using Path = std::filesystem::path;

  static constexpr std::string_view BackupSuffix = ".atomic-backup";
  static constexpr std::string_view TemporaryMark = ".atomic-tmp-";

  static void WriteAllBytes(const Path& path, std::string_view contents, IFileSystem& files = Files());
  // UTF-8 with a byte-order mark.
  static void WriteAllText(const Path& path, std::string_view contents, IFileSystem& files = Files());
  // Puts back a file that an interrupted replacement had moved aside. True when it did.
  static bool Recover(const Path& path, IFileSystem& files = Files());
  // Deletes the file and its backup. True when either was there.
  static bool Delete(const Path& path, IFileSystem& files = Files());
  // The same, for a file that may harmlessly come back after a crash: the deletion reaches the disk with the folder's
  // next flush.
  static bool DeleteUnflushed(const Path& path, IFileSystem& files = Files());
};

}  // namespace qelmara
