/*
 * Finds the assets folder from the running program and the data folder from the environment, and
 * reads or replaces whole files. The data folder is worked out on first use and kept until
 * SetDataDir changes it.
 */
#include "base/paths.h"

#include <cstdlib>
#include <fstream>

namespace qelmara {
namespace {

namespace fs = std::filesystem;

fs::path DefaultDataDir() {
  // A relative XDG_DATA_HOME is ignored, as the XDG standard asks.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data == '/') {
    return fs::path(data) / "qelmara";
  }
  const char* home = std::getenv("HOME");
  return fs::path(home != nullptr ? home : ".") / ".local/share/qelmara";
}

fs::path& MutableDataDir() {
  static fs::path folder = DefaultDataDir();
  return folder;
}

}  // namespace

const fs::path& AssetsDir() {
  // The link names the program itself, so /opt/game/bin/run gives /opt/game/assets.
  static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
  return folder;
}

fs::path AssetPath(std::string_view address) {
  constexpr std::string_view kRoot = "Assets/ABs/";
  if (address.starts_with(kRoot)) address.remove_prefix(kRoot.size());
  return AssetsDir() / address;
}

const fs::path& DataDir() { return MutableDataDir(); }

// Made absolute so that a later change of working directory does not move it.
void SetDataDir(const fs::path& folder) { MutableDataDir() = fs::absolute(folder); }

std::optional<std::string> ReadFile(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

void ReplaceFile(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  const fs::path partial = fs::path(file) += ".tmp";
  // What a crash or another hand left in its place, a link above all, is dropped and never written through.
  fs::remove(partial);
  std::ofstream stream;
  stream.exceptions(std::ios::failbit | std::ios::badbit);
  stream.open(partial, std::ios::binary);
  stream << bytes;
  // Closed before the rename, so that a failed last write throws while the old file is still in
  // place.
  stream.close();
  fs::rename(partial, file);
}

}  // namespace qelmara
