#pragma once

#include <string>

#include "base/ids.h"
#include "gameplay/roles/role_types.h"
#include "messages/role.h"

namespace qelmara {

// Kinship titles, and the order of birth that ranks them.
class RoleRelationUtils {
 public:
  // What A calls B; empty for strangers and for unknown ids.
  static std::string GetRelation(RoleId idA, RoleId idB);

  // Negative when a was born first. The parent's child list, if there is a parent, orders those born in one year.
  static int CompareBirthOrder(const RoleBasic* a, const RoleBasic* b, const RoleBasic* parent);

  // Sons and daughters share one count.
  static std::string GetChildTitle(const RoleBasic* parent, const RoleBasic* child, bool isMale);
  static std::string GetSiblingTitle(const RoleBasic* bornFrom, const RoleBasic* self, const RoleBasic* sibling,
                                     bool isMale);

  static bool IsActivePartnerOf(const RoleBasic* role, RoleId targetId, msg::PartnerTier tier);
  // Whichever of the two parents is the grandparent's child.
  static const RoleBasic* GetIntermediateParent(RoleId grandparentId, const RoleBasic* father, const RoleBasic* mother);

 private:
  static std::string GetChildTitleByRank(int rank, bool isMale);
  static RoleList GetSortedChildren(const RoleBasic* parent);
  static int GetBirthTurn(const RoleBasic* role);
  static int IndexInSonList(const RoleBasic& parent, RoleId childId);
  static std::string GetSiblingTitleByRank(int rank, bool isMale, bool isOlder);
};

}  // namespace qelmara
