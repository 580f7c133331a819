#pragma once

#include "base/ids.h"

namespace qelmara {

struct FamilyTreeUIParam {
  int genealogyId = 0;
  RoleId showRoleId = 0;  // 0 when the person is not in this book.
  bool restrictInteraction = false;
};

}  // namespace qelmara
