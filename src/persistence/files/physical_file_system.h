/*
 * Declares the file system whose calls reach the real disk. It has no fields of its own, so
 * whatever one call leaves for the next is on the disk.
 */
#pragma once

#include "persistence/files/file_system.h"

namespace qelmara {

// The device's own storage, through POSIX calls.
class PhysicalFileSystem : public IFileSystem {
 public:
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
  // False is an ordinary answer: KeepAside then reads the file and writes a copy instead of giving
  // it a second name.
  bool TryLink(const Path& existing, const Path& link, std::size_t maxBytes) override;
};

}  // namespace qelmara
