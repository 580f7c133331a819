#pragma once

#include "base/ids.h"
#include "gameplay/lineage/generation/role_generate_context.h"

namespace qelmara {

// Works on the records of people whom no registry holds yet, as when a new world is built.
class RoleArchiveUtils {
 public:
  // Makes a person under the list's next id, as a legitimate member of the clan. The caller gives them a book.
  static msg::RoleInfo& AddMember(msg::RoleModule& roleModule, msg::FamilyInfo& family,
                                  const RoleGenerateContext& context);
  // Writes the ties of blood on both sides. Either parent may be null.
  static void LinkChild(msg::RoleInfo& child, msg::RoleInfo* father, msg::RoleInfo* mother, MarriageForm form);
  // Writes the owner's side only.
  static void AddSpouseRecord(msg::RoleInfo& owner, RoleId spouseId, MarriageForm form, int beginTurn,
                              FamilyId originFamilyId);
};

}  // namespace qelmara
