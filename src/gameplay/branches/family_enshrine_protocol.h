#pragma once

namespace qelmara {

// The commands of the family's shrine.
class FamilyEnshrineProtocol {
 public:
  static bool IsManifesting(int godId);
  static bool IsSpecialActive(int specialId);
};

}  // namespace qelmara
