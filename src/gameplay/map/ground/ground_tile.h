#pragma once

namespace qelmara {

enum class GroundType { Grass, Plain, Ice, Snow, Desert, Water, Sea };

// The terrain of one cell.
struct GroundTile {
  // Only a look: scenery gives way to whatever is built on its cell.
  enum class SubType { Normal, Pond, Tree, Mountain, Rock };

  GroundType groundType = GroundType::Grass;
  SubType subType = SubType::Normal;
};

}  // namespace qelmara
