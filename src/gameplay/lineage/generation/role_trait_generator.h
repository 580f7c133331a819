#pragma once

#include <vector>

#include "gameplay/lineage/generation/role_part_generator.h"

namespace qelmara {

// Gives a new person their inherited traits, origin, endowments and household taste.
class RoleTraitGenerator : public IRolePartGenerator {
 public:
  void Generate(msg::RoleInfo& role, const RoleGenerateContext& context) const override;

 private:
  static std::vector<int> GenerateInheritedTraits(const msg::RoleInfo& father, const msg::RoleInfo& mother);
  // From a random hereditary series; 0 for none.
  static int GenerateSpecifiedLevelInheritTrait(int level);
};

}  // namespace qelmara
