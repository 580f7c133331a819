#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/diagnostics/errors.h"

namespace qelmara {

// The platform has no such file operation.
class NotSupportedError : public IoError {
 public:
  using IoError::IoError;
};

// Every file operation of the save engine, so that tests can fail or crash at any one of them.
// Failures are thrown as IoError; a file that may not be read is an InvalidDataError.
class IFileSystem {
 public:
  using Path = std::filesystem::path;

  struct FileInfo {
    std::size_t size = 0;
    std::filesystem::file_time_type lastWriteTime;
  };

  virtual ~IFileSystem() = default;

  // True for a file, false for a folder.
  virtual bool Exists(const Path& path) = 0;
  // Creates missing parents too.
  virtual void CreateDirectory(const Path& path) = 0;
  // Creates a new file, failing if there is one, and returns once it is on the device.
  virtual void WriteBytesAndFlush(const Path& path, std::string_view contents) = 0;
  // One-step replacement. Throws NotSupportedError where the platform has none.
  virtual void Replace(const Path& source, const Path& destination) = 0;
  // Never overwrites.
  virtual void Move(const Path& source, const Path& destination) = 0;
  virtual void Delete(const Path& path) = 0;
  // Makes the renames and deletions in a folder survive a power cut.
  virtual void FlushDirectory(const Path& path) = 0;
  // The folder must be empty.
  virtual void DeleteDirectory(const Path& path) = 0;

  // Refuses anything but a regular file of at most `maxBytes`: a link too, wherever it leads.
  virtual std::string ReadAllBytes(const Path& path, std::size_t maxBytes) = 0;
  virtual FileInfo Describe(const Path& path) = 0;
  // Both listings are sorted, skip links, and are empty for a missing folder or a link in its place.
  virtual std::vector<Path> ListFiles(const Path& directory) = 0;
  virtual std::vector<Path> ListDirectories(const Path& directory) = 0;
  // Follows the links in as much of the path as exists.
  virtual Path ResolveLinks(const Path& path) = 0;
  // True for a symbolic link itself, wherever it points, even nowhere.
  virtual bool IsLink(const Path& path) = 0;
  // Gives a regular file of at most `maxBytes` a second name, which keeps its bytes when the first is replaced. False
  // where the platform or the file allows none; nothing is then changed.
  virtual bool TryLink(const Path& existing, const Path& link, std::size_t maxBytes) = 0;

  // Writes UTF-8 text after a byte-order mark.
  void WriteTextAndFlush(const Path& path, std::string_view contents);
};

// Protobuf cannot parse more than this.
inline constexpr std::size_t kMaxSaveFileBytes = 0x7FFFFFFF;

// The file system in use: the device's, unless a ScopedFileSystem is alive.
IFileSystem& Files();

// Puts another file system in the device's place for its own lifetime.
class ScopedFileSystem {
 public:
  explicit ScopedFileSystem(IFileSystem& files);
  ~ScopedFileSystem();
  ScopedFileSystem(const ScopedFileSystem&) = delete;
  ScopedFileSystem& operator=(const ScopedFileSystem&) = delete;

 private:
  IFileSystem* previous_;
};

// Absolute, with no dot segments and no trailing separator. Links are left as they are.
std::filesystem::path FullPath(const std::filesystem::path& path);

std::string_view SkipByteOrderMarks(std::string_view text);

// 32 random lowercase hexadecimal digits, for naming temporaries.
std::string NewFileId();

}  // namespace qelmara
