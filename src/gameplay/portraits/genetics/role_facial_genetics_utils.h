#pragma once

#include "gameplay/portraits/avatar_type.h"
#include "messages/fwd.h"

namespace qelmara {

// Eyes, brows, nose and mouth each have a visible style and a hidden one, and a parent passes on one of the two.
class RoleFacialGeneticsUtils {
 public:
  // Gives somebody without parents their hidden styles.
  static void InitializeFromAvatar(msg::RoleInfo& role);
  static void InheritFromParents(msg::RoleInfo& child, const msg::RoleInfo& father, const msg::RoleInfo& mother);

  // Any positive style is valid for a set that lacks the layer.
  static bool IsValidFeatureIndex(int index, int faceSet, AvatarType type);

 private:
  static int RandomRecessiveIndex(int visible, int faceSet, AvatarType type);
};

}  // namespace qelmara
