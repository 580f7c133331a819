#pragma once

#include "gameplay/lineage/generation/family_trees/family_tree_gen_profile.h"
#include "messages/fwd.h"

namespace qelmara {

class RngScope;

// Writes a rival clan's book and several generations of its people into the records of a new world.
class FamilyTreeGenerator {
 public:
  struct GenerateResult {
    msg::RoleInfo* Head = nullptr;  // In the role list.
    int TotalCount = 0;
  };

  static GenerateResult Generate(msg::RoleModule& roleModule, msg::FamilyInfo& family,
                                 msg::GenealogyModule& genealogyModule, const FamilyTreeGenProfile& profile,
                                 RngScope& rng, int forcedBloodlineId = 0);
};

}  // namespace qelmara
