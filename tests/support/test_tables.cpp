/*
 * Fills the config tables from the asset files, either all of them together with the world's
 * terrain or the tuned constants alone.
 */
#include "support/test_tables.h"

#include <optional>
#include <string>

#include "base/paths.h"
#include "config/tables.h"
#include "gameplay/map/tile_map_controller.h"

namespace qelmara {

namespace {

// The loader keeps a reference to the caller's buffer and overwrites it for each name, so the
// buffer must outlive the loader. A file that cannot be read gives nullopt.
Tables::Loader FromAssets(std::optional<std::string>& bytes) {
  return [&bytes](std::string_view name) {
    bytes = ReadFile(AssetPath("Assets/ABs/Config/" + std::string(name) + ".bytes"));
    return bytes ? std::optional(ConfigReader(*bytes)) : std::nullopt;
  };
}

}  // namespace

void LoadRealTables() {
  std::optional<std::string> bytes;
  Tables::Build(FromAssets(bytes));
  TileMapController::LoadWorld();
}

void LoadTuning() {
  std::optional<std::string> bytes;
  Tables::BuildConstants(FromAssets(bytes));
}

}  // namespace qelmara
