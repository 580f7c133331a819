#pragma once

#include <limits>
#include <map>
#include <set>

#include "persistence/files/file_system.h"

namespace qelmara {

// A disk in memory that can fill up, fail, or die with the process.
class MemoryFileSystem : public IFileSystem {
 public:
  static constexpr int kNever = std::numeric_limits<int>::max();

  struct Disk {
    std::map<Path, std::string> files;
    std::set<Path> directories;
  };

  // A new process on the same disk: no faults, and operations count from 0 again.
  void Restart();

  bool Exists(const Path& path) override;
  void CreateDirectory(const Path& path) override;
  void WriteBytesAndFlush(const Path& path, std::string_view contents) override;
  void Replace(const Path& source, const Path& destination) override;
  void Move(const Path& source, const Path& destination) override;
  void Delete(const Path& path) override;
  void FlushDirectory(const Path& path) override;
  void DeleteDirectory(const Path& path) override;
  std::string ReadAllBytes(const Path& path, std::size_t maxBytes) override;
  FileInfo Describe(const Path& path) override;
  std::vector<Path> ListFiles(const Path& directory) override;
  std::vector<Path> ListDirectories(const Path& directory) override;
  Path ResolveLinks(const Path& path) override;
  bool IsLink(const Path& path) override;
  // A copy: no write here changes a file in place, so the two names part only when one is replaced.
  bool TryLink(const Path& existing, const Path& link, std::size_t maxBytes) override;

  std::size_t usedBytes() const;

  Disk disk;
  std::size_t capacity = std::numeric_limits<std::size_t>::max();
  bool canReplace = true;
  bool canLink = true;
  int failAt = kNever;   // This one operation throws.
  int crashAt = kNever;  // From this operation on, nothing reaches the disk.
  std::vector<std::string_view> operations;

 private:
  void Begin(std::string_view operation);
  const std::string& Find(const Path& path) const;
};

}  // namespace qelmara
