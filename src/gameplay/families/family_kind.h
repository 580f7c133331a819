#pragma once

namespace qelmara {

// The numbers are those of the saved record.
enum class FamilyKind {
  Unspecified = 0,
  Player = 1,
  NpcEstate = 2,  // a rival clan with land
  Wild = 3,       // a family without land, and every fallen clan
};

}  // namespace qelmara
