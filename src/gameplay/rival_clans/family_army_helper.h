#pragma once

namespace qelmara {

class Family;

// The rules of a clan's troops.
class FamilyArmyHelper {
 public:
  static void EnsureInitializedToCapIfEmpty(Family* family);
};

}  // namespace qelmara
