/*
 * Loads tables in two passes: first every wanted file is read into a pending table, then all of
 * them are installed. A missing or broken file throws during the first pass, so the tables in use
 * stay untouched.
 */
#include "config/tables.h"

#include <fmt/format.h>

#include "base/diagnostics/errors.h"
#include "config/table_file.h"

namespace qelmara {
namespace {

std::unique_ptr<cfg::PendingTable> Read(const cfg::TableFile& file, const Tables::Loader& loader) {
  std::optional<ConfigReader> reader = loader(file.name);
  if (!reader) throw InvalidDataError(fmt::format("{}.bytes: The file is missing", file.name));
  try {
    return file.read(*reader);
  } catch (const InvalidDataError& error) {
    // The reader does not know which file it decodes, so the name is added here: "x.bytes: The
    // file ends too early".
    throw InvalidDataError(fmt::format("{}.bytes: {}", file.name, error.what()));
  }
}

}  // namespace

std::vector<std::string_view> Tables::configFiles() {
  std::vector<std::string_view> names;
  for (const cfg::TableFile& file : cfg::TableFiles()) names.push_back(file.name);
  return names;
}

void Tables::Build(const Loader& loader) {
  std::vector<std::unique_ptr<cfg::PendingTable>> tables;
  for (const cfg::TableFile& file : cfg::TableFiles()) tables.push_back(Read(file, loader));
  // Starts only when every file has been read; merging the two loops would leave a mix of new and
  // old tables after an error.
  for (const auto& table : tables) table->Install();
}

void Tables::BuildConstants(const Loader& loader) {
  std::vector<std::unique_ptr<cfg::PendingTable>> tables;
  for (const cfg::TableFile& file : cfg::TableFiles()) {
    // The loader is not asked for the other files, so they may be absent.
    if (file.constants) tables.push_back(Read(file, loader));
  }
  for (const auto& table : tables) table->Install();
}

}  // namespace qelmara
