/*
 * Holds the process-wide choice of file system, with the path, text and naming helpers that saving
 * needs. A ScopedFileSystem remembers the choice it displaces and restores it when destroyed, so
 * nested ones must end in reverse order.
 */
#include "persistence/files/file_system.h"

#include <fmt/format.h>

#include <random>
#include <utility>

#include "base/game_reset.h"
#include "persistence/files/physical_file_system.h"

namespace qelmara {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kFileIdDigits = 32;

IFileSystem* injectedFiles = nullptr;
const ForgetWithGame forget([] { injectedFiles = nullptr; });

}  // namespace

void IFileSystem::WriteTextAndFlush(const Path& path, std::string_view contents) {
  WriteBytesAndFlush(path, std::string(kByteOrderMark).append(contents));
}

IFileSystem& Files() {
  static PhysicalFileSystem physical;
  return injectedFiles != nullptr ? *injectedFiles : physical;
}

ScopedFileSystem::ScopedFileSystem(IFileSystem& files) : previous_(std::exchange(injectedFiles, &files)) {}

ScopedFileSystem::~ScopedFileSystem() { injectedFiles = previous_; }

std::filesystem::path FullPath(const std::filesystem::path& path) {
  const auto full = std::filesystem::absolute(path).lexically_normal();
  // A trailing separator leaves an empty last name: "/saves/" becomes "/saves", while "/" stays as
  // it is.
  return full.has_filename() ? full : full.parent_path();
}

std::string_view SkipByteOrderMarks(std::string_view text) {
  while (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return text;
}

std::string NewFileId() {
  // Each draw adds eight zero-padded digits, so four draws make the 32.
  std::random_device source;
  std::string id;
  while (id.size() < kFileIdDigits) id += fmt::format("{:08x}", source());
  return id;
}

}  // namespace qelmara
