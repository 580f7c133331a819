/*
 * Carries out the file operations with POSIX and Linux calls, and uses the standard library for
 * listing and resolving paths. System errors become IoError through one helper, while a file of
 * the wrong kind or size is refused on reading with InvalidDataError. Flushing a file secures its
 * bytes but not its name, which needs a flush of the folder. CreateDirectory does that itself;
 * after a write, a move or a deletion it is left to the caller.
 */
#include "persistence/files/physical_file_system.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "base/diagnostics/errors.h"

namespace qelmara {
namespace {

namespace fs = std::filesystem;

// The process's umask takes bits away from both modes: with 022, files get 0644 and folders 0755.
constexpr mode_t kFileMode = 0666;
constexpr mode_t kDirectoryMode = 0777;

// As a default argument, errno is read at the call, before the formatting here could change it.
[[noreturn]] void Fail(std::string_view action, const fs::path& path, int error = errno) {
  throw IoError(fmt::format("Cannot {} {}: {}", action, path.string(), std::generic_category().message(error)));
}

// An open file or folder, closed at the end of the scope.
class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags) : fd_(::open(path.c_str(), flags | O_CLOEXEC, kFileMode)) {
    // Throwing from the constructor means the destructor never runs, so no invalid descriptor is
    // closed.
    if (fd_ < 0) Fail("open", path);
  }
  ~Descriptor() { ::close(fd_); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int fd() const { return fd_; }

 private:
  int fd_;
};

std::vector<fs::path> List(const fs::path& directory, fs::file_type type) {
  std::vector<fs::path> found;
  std::error_code error;
  // A link in the folder's place leads out of it.
  if (!fs::is_directory(fs::symlink_status(directory, error))) return found;
  for (fs::directory_iterator entry(directory, error), end; entry != end; entry.increment(error)) {
    // Asks for the type of the entry itself, not of what it points to, so a link matches neither
    // listing.
    if (entry->symlink_status(error).type() == type) found.push_back(entry->path());
  }
  // The iterator becomes the end when it cannot open or advance, so the loop just stops. Without
  // this check a cut-off listing would pass for a full one.
  if (error) Fail("list", directory, error.value());
  std::ranges::sort(found);
  return found;
}

}  // namespace

bool PhysicalFileSystem::Exists(const Path& path) {
  struct stat status {};
  // Follows links, so one that points nowhere counts as absent.
  if (::stat(path.c_str(), &status) == 0) return !S_ISDIR(status.st_mode);
  // Any other failure must not pass for "absent": a rollback would then delete the file.
  if (errno != ENOENT && errno != ENOTDIR) Fail("inspect", path);
  return false;
}

void PhysicalFileSystem::CreateDirectory(const Path& path) {
  const Path directory = FullPath(path);
  std::error_code error;
  if (fs::is_directory(directory, error)) return;
  // Parents come first, down from the nearest folder that exists. With only /a there, /a/b/c makes
  // b and flushes /a, then makes c and flushes /a/b. The root has no relative part, which ends the
  // recursion.
  if (directory.has_relative_path()) CreateDirectory(directory.parent_path());
  if (::mkdir(directory.c_str(), kDirectoryMode) != 0) Fail("create", directory);
  FlushDirectory(directory.parent_path());
}

void PhysicalFileSystem::WriteBytesAndFlush(const Path& path, std::string_view contents) {
  const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL);
  // One call may take fewer bytes than it was given: if 6 of 10 are written, the next round offers
  // the last 4. Empty contents skip the loop and leave an empty file.
  while (!contents.empty()) {
    const ssize_t written = ::write(file.fd(), contents.data(), contents.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) Fail("write", path);
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  if (::fsync(file.fd()) != 0) Fail("flush", path);
}

void PhysicalFileSystem::Replace(const Path& source, const Path& destination) {
  // The rename puts the new file over the old in one step, so the destination's name never goes
  // missing.
  if (::rename(source.c_str(), destination.c_str()) != 0) Fail("replace", destination);
}

void PhysicalFileSystem::Move(const Path& source, const Path& destination) {
  // The flag makes the check for an existing destination and the rename a single step. A taken
  // name fails with EEXIST, which must not reach the fallback below.
  if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, destination.c_str(), RENAME_NOREPLACE) == 0) {
    return;
  }
  if (errno != EINVAL && errno != ENOSYS) Fail("move to", destination);
  // Some file systems lack the exclusive rename. Callers hold the file lock, so a check will do.
  if (Exists(destination)) Fail("move to", destination, EEXIST);
  if (::rename(source.c_str(), destination.c_str()) != 0) Fail("move to", destination);
}

void PhysicalFileSystem::Delete(const Path& path) {
  // A file already gone counts as deleted, unlike a missing folder in DeleteDirectory.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) Fail("delete", path);
}

void PhysicalFileSystem::FlushDirectory(const Path& path) {
  const Descriptor directory(path, O_RDONLY | O_DIRECTORY);
  // EINVAL: this file system has no way to flush a folder.
  if (::fsync(directory.fd()) != 0 && errno != EINVAL) Fail("flush", path);
}

void PhysicalFileSystem::DeleteDirectory(const Path& path) {
  if (::rmdir(path.c_str()) != 0) Fail("delete", path);
}

std::string PhysicalFileSystem::ReadAllBytes(const Path& path, std::size_t maxBytes) {
  // Without O_NONBLOCK, opening a pipe would hang before its type could be checked. A link may lead anywhere.
  if (IsLink(path)) throw InvalidDataError("Not a regular file: " + path.string());
  // O_NOFOLLOW also refuses a link that takes the name after the check above; that failure is an
  // IoError.
  const Descriptor file(path, O_RDONLY | O_NONBLOCK | O_NOFOLLOW);
  struct stat status {};
  // Asks the open descriptor, not the path, so type and size belong to the very file that is read.
  if (::fstat(file.fd(), &status) != 0) Fail("inspect", path);
  if (!S_ISREG(status.st_mode)) throw InvalidDataError("Not a regular file: " + path.string());
  const auto size = static_cast<std::size_t>(status.st_size);
  // Checked before the buffer is allocated, so an oversized file costs no memory.
  if (size > maxBytes) throw InvalidDataError("File is too large: " + path.string());

  std::string contents(size, '\0');
  for (std::size_t done = 0; done < size;) {
    const ssize_t count = ::read(file.fd(), contents.data() + done, size - done);
    if (count < 0 && errno == EINTR) continue;
    // Zero means the file ended before the size measured above. A read of zero sets no errno, so
    // EIO is reported in its place.
    if (count <= 0) Fail("read", path, count < 0 ? errno : EIO);
    done += static_cast<std::size_t>(count);
  }
  return contents;
}

IFileSystem::FileInfo PhysicalFileSystem::Describe(const Path& path) {
  std::error_code error;
  FileInfo info;
  info.size = fs::file_size(path, error);
  // Skipped after a failure, since a success here would clear the first error.
  if (!error) info.lastWriteTime = fs::last_write_time(path, error);
  if (error) Fail("inspect", path, error.value());
  return info;
}

std::vector<fs::path> PhysicalFileSystem::ListFiles(const Path& directory) {
  return List(directory, fs::file_type::regular);
}

std::vector<fs::path> PhysicalFileSystem::ListDirectories(const Path& directory) {
  return List(directory, fs::file_type::directory);
}

bool PhysicalFileSystem::IsLink(const Path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) == 0) return S_ISLNK(status.st_mode);
  if (errno != ENOENT && errno != ENOTDIR) Fail("inspect", path);
  return false;
}

fs::path PhysicalFileSystem::ResolveLinks(const Path& path) {
  std::error_code error;
  Path resolved = fs::weakly_canonical(path, error);
  if (error) Fail("resolve", path, error.value());
  return resolved;
}

// Refusals and failures, a link name already taken among them, come back as false and not as
// exceptions.
bool PhysicalFileSystem::TryLink(const Path& existing, const Path& link, std::size_t maxBytes) {
  struct stat status {};
  if (::lstat(existing.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  if (static_cast<std::size_t>(status.st_size) > maxBytes) return false;
  return ::link(existing.c_str(), link.c_str()) == 0;
}

}  // namespace qelmara
