#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/ids.h"
#include "messages/role.h"

namespace qelmara {

// The choices of character creation, from which a new world is built.
struct NewSaveData {
  std::optional<msg::RoleAvatar> avatarComponent;
  std::string familyName;
  std::string playerName;
  int selectSpawnIndex = 0;
  int selectBorderColorIndex = 0;
  int selectOriginIndex = 0;
  int selectAttrIndex = 0;
  bool guideEnabled = true;
  bool generationNamesEnabled = false;
  std::vector<std::string> generationChars;
  // 0 draws a fresh one. The same seed and choices give the same world.
  int worldSeed = 0;
  RoleId mainRoleIdContext = 0;
};

}  // namespace qelmara
