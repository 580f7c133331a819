/*
 * Turns a text map into a block of tiles and answers lookups by cell. Parse reads the ground and
 * scenery layers separately, checks that they have the same shape, then joins them sign by sign
 * into tiles_. Later lookups go through GetTile, which holds the bounds check for all of them.
 */
#include "gameplay/map/ground/ground_controller.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "base/text.h"

namespace qelmara {
namespace {

// In the order of their enums.
constexpr std::string_view kGroundSigns = ",.=*:w~";
constexpr std::string_view kScenerySigns = ".oT^r";

// One sign for each cell, the southern row first.
std::vector<std::string> ReadLayer(std::string_view mapText, std::string_view heading) {
  std::vector<std::string> rows;
  bool isInLayer = false;
  for (const std::string& rawLine : Split(mapText, "\n")) {
    const std::string line = Trim(rawLine);
    if (line.empty() || line.starts_with('#')) continue;
    if (line.starts_with('[')) {
      // Any other heading switches reading off, so the lines of further sections are ignored.
      isInLayer = line == heading;
    } else if (isInLayer) {
      rows.push_back(ReplaceAll(line.substr(line.find(' ') + 1), " ", ""));  // The first word is the row's number.
    }
  }
  // The text lists the northern row first, while y grows northwards.
  std::ranges::reverse(rows);
  return rows;
}

// A sign's position in the string is the enum's value: '=' is at index 2 of kGroundSigns, which is
// GroundType::Ice.
template <typename Enum>
Enum FromSign(std::string_view signs, char sign) {
  const size_t index = signs.find(sign);
  if (index == std::string_view::npos) throw std::runtime_error(fmt::format("Unknown map sign '{}'", sign));
  return static_cast<Enum>(index);
}

}  // namespace

GroundController GroundController::Parse(std::string_view mapText) {
  const auto ground = ReadLayer(mapText, "[ground]");
  const auto scenery = ReadLayer(mapText, "[scenery]");
  if (ground.empty() || scenery.size() != ground.size()) throw std::runtime_error("The map's layers do not match");

  GroundController terrain;
  terrain.width_ = static_cast<int>(ground.front().size());
  terrain.height_ = static_cast<int>(ground.size());
  for (int y = 0; y < terrain.height_; ++y) {
    // Each row must be as wide as the first ground row, or the index in GetTile would land on the
    // wrong tile.
    if (std::ssize(ground[y]) != terrain.width_ || std::ssize(scenery[y]) != terrain.width_) {
      throw std::runtime_error(fmt::format("Row {} of the map has the wrong length", y));
    }
    for (int x = 0; x < terrain.width_; ++x) {
      terrain.tiles_.push_back({FromSign<GroundType>(kGroundSigns, ground[y][x]),
                                FromSign<GroundTile::SubType>(kScenerySigns, scenery[y][x])});
    }
  }
  return terrain;
}

// With a width of 10, cell (3, 2) is tile 23. The pointer leads into tiles_, so it holds only
// while this controller lives and is not reassigned.
const GroundTile* GroundController::GetTile(Cell cell) const {
  const bool isInside = cell.z == 0 && cell.x >= 0 && cell.x < width_ && cell.y >= 0 && cell.y < height_;
  return isInside ? &tiles_[cell.y * width_ + cell.x] : nullptr;
}

// Outside the block the result is empty, which equals no ground type, so such a cell is neither
// water nor sea.
std::optional<GroundType> GroundController::TryGetGroundType(Cell cell) const {
  const GroundTile* tile = GetTile(cell);
  return tile != nullptr ? std::optional(tile->groundType) : std::nullopt;
}

}  // namespace qelmara
