/*
 * Writes a file by filling and flushing a uniquely named temporary beside it, then putting that in
 * the destination's place, in one step where the file system can and by way of a backup name where
 * it cannot. Both kinds of write go through one template and differ only in how they fill the
 * temporary. Writes, recovery and deletions share one lock. A backup with no file beside it is the
 * previous save, so a write first moves it back.
 */
#include "persistence/files/atomic_save_file.h"

#include <fmt/format.h>

#include <mutex>

#include "base/diagnostics/errors.h"
#include "base/scope_exit.h"

namespace qelmara {
namespace {

using Path = std::filesystem::path;

// Always taken after the transaction lock, never before it.
std::recursive_mutex fileLock;

Path BackupOf(Path path) { return path += AtomicSaveFile::BackupSuffix; }

void TryDelete(const Path& path, IFileSystem& files) {
  try {
    if (files.Exists(path)) files.Delete(path);
  } catch (const std::exception&) {
    // A leftover does no harm, and must not hide the outcome of the write.
  }
}

// Acts only when the backup stands alone. With both present the new file has already taken its
// place, and the backup is merely left over.
bool RecoverCore(const Path& path, IFileSystem& files) {
  if (files.Exists(path) || !files.Exists(BackupOf(path))) return false;
  files.Move(BackupOf(path), path);
  files.FlushDirectory(path.parent_path());
  return true;
}

// For platforms with no one-step replacement: the old file waits under another name meanwhile.
void CommitWithBackup(const Path& temporary, const Path& path, IFileSystem& files) {
  if (!files.Exists(path) || !files.Exists(temporary)) {
    throw IoError("Save replacement paths are no longer available: " + path.string());
  }
  const Path backup = BackupOf(path);
  // Move never overwrites, so an old backup would block the next step. The file itself was just
  // seen to exist, so the backup is not the only copy.
  if (files.Exists(backup)) files.Delete(backup);
  files.Move(path, backup);
  // Until this move succeeds nothing stands under the file's own name. On failure the backup is
  // moved back and the move's own error is passed on.
  try {
    files.Move(temporary, path);
  } catch (const std::exception& moveError) {
    try {
      RecoverCore(path, files);
    } catch (const std::exception& recoveryError) {
      throw IoError(fmt::format("Save commit and immediate recovery failed. The previous save remains at {} ({}; {})",
                                backup.string(), moveError.what(), recoveryError.what()));
    }
    throw;
  }
}

void PutInPlace(const Path& temporary, const Path& destination, IFileSystem& files) {
  if (!files.Exists(destination)) {
    files.Move(temporary, destination);
    return;
  }
  try {
    // NotSupportedError is itself an IoError, so it has to be caught first. After any other
    // IoError the backup way is tried only while both files are still there.
    files.Replace(temporary, destination);
  } catch (const NotSupportedError&) {
    CommitWithBackup(temporary, destination, files);
  } catch (const IoError&) {
    if (!files.Exists(temporary) || !files.Exists(destination)) throw;
    CommitWithBackup(temporary, destination, files);
  }
}

template <typename WriteTemporary>
void Write(const Path& path, IFileSystem& files, WriteTemporary writeTemporary) {
  const Path destination = FullPath(path);
  const std::scoped_lock lock(fileLock);
  // Done before anything can fail, so that a failed write still leaves the previous contents under
  // the file's own name.
  RecoverCore(destination, files);
  files.CreateDirectory(destination.parent_path());

  const Path temporary = fmt::format("{}{}{}", destination.string(), AtomicSaveFile::TemporaryMark, NewFileId());
  // Set up before the write, so that a half-written temporary is removed too. After a successful
  // move there is nothing left to delete.
  const ScopeExit removeTemporary([&] { TryDelete(temporary, files); });
  writeTemporary(temporary);
  PutInPlace(temporary, destination, files);
  files.FlushDirectory(destination.parent_path());
  // Comes after the flush: until then a power cut may undo the renames, and the backup may still
  // be needed.
  TryDelete(BackupOf(destination), files);
}

}  // namespace

void AtomicSaveFile::WriteAllBytes(const Path& path, std::string_view contents, IFileSystem& files) {
  Write(path, files, [&](const Path& temporary) { files.WriteBytesAndFlush(temporary, contents); });
}

void AtomicSaveFile::WriteAllText(const Path& path, std::string_view contents, IFileSystem& files) {
  Write(path, files, [&](const Path& temporary) { files.WriteTextAndFlush(temporary, contents); });
}

bool AtomicSaveFile::Recover(const Path& path, IFileSystem& files) {
  const std::scoped_lock lock(fileLock);
  return RecoverCore(FullPath(path), files);
}

bool AtomicSaveFile::Delete(const Path& path, IFileSystem& files) {
  const std::scoped_lock lock(fileLock);
  // Takes the lock a second time, which is why the mutex must be recursive.
  const bool deleted = DeleteUnflushed(path, files);
  if (deleted) files.FlushDirectory(FullPath(path).parent_path());
  return deleted;
}

bool AtomicSaveFile::DeleteUnflushed(const Path& path, IFileSystem& files) {
  const Path target = FullPath(path);
  const std::scoped_lock lock(fileLock);
  bool deleted = false;
  // The backup goes first: left alone, it would be recovered as the file.
  for (const Path& file : {BackupOf(target), target}) {
    if (!files.Exists(file)) continue;
    files.Delete(file);
    deleted = true;
  }
  return deleted;
}

}  // namespace qelmara
