#pragma once

#include <vector>

#include "gameplay/portraits/avatar_texture_config.h"

namespace qelmara {

// Lists the portrait parts that the player may choose, which is all of them.
class RoleAvatarComponent {
 public:
  std::vector<int> GetUnlockList(int faceSet, AvatarSkin part) const {
    return AvatarTextureConfig::GetSortedIndexList(faceSet, static_cast<AvatarType>(part));
  }
};

}  // namespace qelmara
