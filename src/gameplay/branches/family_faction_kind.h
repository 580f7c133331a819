#pragma once

namespace qelmara {

// The numbers are those of the saved record.
enum class FamilyFactionKind {
  Unspecified = 0,  // Read as Main or Outer, by the family's official genealogy.
  Main = 1,
  Outer = 2,
  Servant = 3,
};

}  // namespace qelmara
