#pragma once

#include "base/ids.h"

namespace qelmara {

enum class RoleUIFamilyRelationTab {
  Son,
  Brother,
  Concubine,
  Friend,
  Enemy,
  SecretLover,
  ChildhoodFriend,
  JinLan,
  ChildhoodBetrothal
};

struct RoleUIParam {
  RoleId roleId = 0;
  RoleUIFamilyRelationTab familyRelationTab = RoleUIFamilyRelationTab::Son;
  bool restrictInteraction = false;
};

}  // namespace qelmara
