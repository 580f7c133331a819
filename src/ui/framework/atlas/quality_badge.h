#pragma once

namespace qelmara {

// The sprite that marks an item of the three best qualities on a shelf; null for the rest.
inline const char* QualityBadgeName(int quality) {
  switch (quality) {
    case 5:
      return "极";
    case 4:
      return "珍";
    case 3:
      return "优";
    default:
      return nullptr;
  }
}

}  // namespace qelmara
