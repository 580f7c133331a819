/*
 * Finds pictures by sprite name and folder. The first search scans the asset tree into an index
 * that then serves the whole process. ResolvePicture tries a whole address, then the index, then a
 * path built from the source.
 */
#include "engine/assets/atlas.h"

#include <fmt/format.h>

#include <map>
#include <set>
#include <string>

#include "base/paths.h"

namespace qelmara::engine {
namespace {

constexpr std::string_view kAddressRoot = "Assets/ABs/";

// Sprite name to the folders that hold a picture of that name.
using SpriteIndex = std::map<std::string, std::set<std::string>, std::less<>>;

SpriteIndex ScanSprites() {
  SpriteIndex index;
  const std::filesystem::path root = AssetPath(kAddressRoot);
  std::error_code error;
  // With the error code, a root that cannot be opened gives an empty index instead of an
  // exception.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root, error)) {
    const std::filesystem::path& file = entry.path();
    // Assets/ABs/Icons/Item/sword.png is filed as "sword" with the folder "Icons/Item".
    if (file.extension() == ".png") index[file.stem()].insert(file.parent_path().lexically_relative(root));
  }
  return index;
}

bool IsAtlas(std::string_view folder, std::string_view atlas) {
  // The slash keeps the match to whole folder names: "Item" fits "Icons/Item" but not
  // "Icons/BigItem".
  return atlas.empty() || folder == atlas || folder.ends_with(fmt::format("/{}", atlas));
}

}  // namespace

Sprite FindSprite(std::string_view atlas, std::string_view name) {
  // Built once, even with several threads asking, so files added later are not in it.
  static const SpriteIndex index = ScanSprites();
  const auto found = index.find(name);
  if (found == index.end()) return {};
  // The set is sorted, so when several folders match, the first in byte order wins.
  for (const std::string& folder : found->second) {
    if (IsAtlas(folder, atlas)) return Bitmap::Load(fmt::format("{}{}/{}.png", kAddressRoot, folder, name));
  }
  return {};
}

Bitmap ResolvePicture(std::string_view source) {
  if (source.empty()) return {};
  if (source.starts_with(kAddressRoot)) return Bitmap::Load(source);
  const std::filesystem::path path(source);
  // "Icons/Item/sword" splits into atlas "Icons/Item" and name "sword". A bare "sword" has an
  // empty parent and so matches in any folder.
  if (Sprite sprite = FindSprite(path.parent_path().string(), path.filename().string())) return sprite;
  // Reached when the index has no match. Load logs the address if this file is missing too.
  return Bitmap::Load(fmt::format("{}{}.png", kAddressRoot, source));
}

}  // namespace qelmara::engine
