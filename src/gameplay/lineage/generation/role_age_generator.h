#pragma once

#include "gameplay/lineage/generation/role_part_generator.h"

namespace qelmara {

// Gives a new person their age and lifespan.
class RoleAgeGenerator : public IRolePartGenerator {
 public:
  static constexpr int DefaultYearAge = 16;

  void Generate(msg::RoleInfo& role, const RoleGenerateContext& context) const override;
};

}  // namespace qelmara
