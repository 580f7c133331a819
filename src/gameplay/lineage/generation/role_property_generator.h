#pragma once

#include "gameplay/lineage/generation/role_part_generator.h"

namespace qelmara {

// Gives a new person their six arts.
class RolePropertyGenerator : public IRolePartGenerator {
 public:
  void Generate(msg::RoleInfo& role, const RoleGenerateContext& context) const override;
};

}  // namespace qelmara
