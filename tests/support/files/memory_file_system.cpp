/*
 * Keeps files as a map from path to bytes and plays a disk's failures on cue. The file operations
 * report to Begin before they touch the disk, and it counts them and throws where a fault is
 * planned. Restart clears the faults and the count but leaves the disk as the fault left it, so
 * what survived can be read back.
 */
#include "support/files/memory_file_system.h"

namespace qelmara {

void MemoryFileSystem::Restart() {
  failAt = crashAt = kNever;
  operations.clear();
}

void MemoryFileSystem::Begin(std::string_view operation) {
  // Taken before the push, so the first operation is 0 and a failed one is counted too. With
  // failAt at 2 only the third throws; with crashAt at 2 the third and all later ones do.
  const int index = static_cast<int>(operations.size());
  operations.push_back(operation);
  if (index == failAt || index >= crashAt) throw IoError("Injected fault");
}

const std::string& MemoryFileSystem::Find(const Path& path) const {
  const auto found = disk.files.find(path);
  if (found == disk.files.end()) throw IoError("No such file: " + path.string());
  return found->second;
}

std::size_t MemoryFileSystem::usedBytes() const {
  std::size_t used = 0;
  for (const auto& file : disk.files) used += file.second.size();
  return used;
}

bool MemoryFileSystem::Exists(const Path& path) {
  Begin("Exists");
  return disk.files.contains(path);
}

void MemoryFileSystem::CreateDirectory(const Path& path) {
  Begin("CreateDirectory");
  // Adds the parents as well: "/a/b" brings "/a/b" and "/a", and the walk ends at the root, which
  // has no relative part.
  for (Path folder = path; folder.has_relative_path(); folder = folder.parent_path()) {
    disk.directories.insert(folder);
  }
}

void MemoryFileSystem::WriteBytesAndFlush(const Path& path, std::string_view contents) {
  // A write counts as two operations. A fault at the first leaves no file; at the second, 7 bytes
  // have become a file of 3.
  Begin("Create");
  if (disk.files.contains(path)) throw IoError("File exists");
  if (usedBytes() + contents.size() > capacity) throw IoError("No space left");
  // A fault can strike with half of the bytes written.
  disk.files[path] = contents.substr(0, contents.size() / 2);
  Begin("Write");
  disk.files[path] = contents;
}

void MemoryFileSystem::Replace(const Path& source, const Path& destination) {
  Begin("Replace");
  if (!canReplace) throw NotSupportedError("No one-step replacement");
  // The right side is evaluated first, so a missing source throws before an empty destination can
  // appear.
  disk.files[destination] = Find(source);
  disk.files.erase(source);
}

void MemoryFileSystem::Move(const Path& source, const Path& destination) {
  Begin("Move");
  // Unlike Replace, an existing destination is kept and the source stays where it was.
  if (!disk.files.emplace(destination, Find(source)).second) throw IoError("File exists");
  disk.files.erase(source);
}

void MemoryFileSystem::Delete(const Path& path) {
  Begin("Delete");
  disk.files.erase(path);
}

void MemoryFileSystem::FlushDirectory(const Path&) { Begin("FlushDirectory"); }

void MemoryFileSystem::DeleteDirectory(const Path& path) {
  // ListFiles counts as an operation of its own, so a fault can strike here too.
  if (!ListFiles(path).empty()) throw IoError("Folder is not empty");
  Begin("DeleteDirectory");
  disk.directories.erase(path);
}

std::string MemoryFileSystem::ReadAllBytes(const Path& path, std::size_t maxBytes) {
  Begin("Read");
  if (Find(path).size() > maxBytes) throw InvalidDataError("File is too large");
  return Find(path);
}

IFileSystem::FileInfo MemoryFileSystem::Describe(const Path& path) {
  Begin("Describe");
  return {Find(path).size(), {}};
}

std::vector<IFileSystem::Path> MemoryFileSystem::ListFiles(const Path& directory) {
  Begin("ListFiles");
  std::vector<Path> found;
  for (const auto& file : disk.files) {
    if (file.first.parent_path() == directory) found.push_back(file.first);
  }
  return found;
}

std::vector<IFileSystem::Path> MemoryFileSystem::ListDirectories(const Path& directory) {
  Begin("ListDirectories");
  std::vector<Path> found;
  for (const Path& folder : disk.directories) {
    if (folder.parent_path() == directory) found.push_back(folder);
  }
  return found;
}

IFileSystem::Path MemoryFileSystem::ResolveLinks(const Path& path) {
  Begin("ResolveLinks");
  return path;
}

bool MemoryFileSystem::IsLink(const Path&) {
  Begin("IsLink");
  return false;
}

bool MemoryFileSystem::TryLink(const Path& existing, const Path& link, std::size_t maxBytes) {
  Begin("Link");
  // A refusal is an answer and not an error, but a taken link name throws.
  if (!canLink || Find(existing).size() > maxBytes) return false;
  if (!disk.files.emplace(link, Find(existing)).second) throw IoError("File exists");
  return true;
}

}  // namespace qelmara
