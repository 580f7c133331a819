#pragma once

#include "base/ids.h"
#include "gameplay/lineage/generation/role_generate_context.h"

namespace qelmara {

// Makes every new person of the world. The caller registers the record.
class RoleCreateGenerator {
 public:
  static msg::RoleInfo Generate(const RoleGenerateContext& context);
  // For a world still being built, whose list counts its own ids. The registry's counter rises all the same.
  static msg::RoleInfo Generate(RoleId id, const RoleGenerateContext& context);

 private:
  static void AssignFavoriteTreasureItem(msg::RoleInfo& role, const RoleGenerateContext& context);
};

}  // namespace qelmara
