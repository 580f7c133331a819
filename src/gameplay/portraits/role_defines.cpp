/*
 * Resolves a colour index in steps: the picture's own colour first, then the player's stored
 * colours, then the tables for an index below 8, and DEFAULT_HSL for what is left. As stored
 * colours come before the tables, one at index 3 hides preset 3.
 */
#include "gameplay/portraits/role_defines.h"

#include "config/tables/tb_role_eye_color.h"
#include "config/tables/tb_role_hair_color.h"
#include "config/tables/tb_role_mouth_color.h"
#include "config/tables/tb_role_skin_color.h"
#include "gameplay/portraits/creation/avatar_create_manager.h"

namespace qelmara {
namespace {

constexpr HSL kOwnColor{0, 0, 100};

template <typename ColorTable>
HSL PresetOf(int index) {
  const auto* row = Table<ColorTable>().GetOrDefault(index);
  return row != nullptr ? HSL(row->Hsl) : RoleDefines::DEFAULT_HSL;
}

}  // namespace

HSL RoleDefines::GetHSL(SkinColorType type, int index) {
  // Returning before the lookup means that a colour stored at 0 has no effect.
  if (index == ORIGIN_COLOR_INDEX) return kOwnColor;
  if (const auto stored = AvatarCreateManager::Instance().TryGetHSL(type, index)) return *stored;
  return index < CUSTOM_COLOR_START_INDEX ? GetConfigHSL(type, index) : DEFAULT_HSL;
}

HSL RoleDefines::GetConfigHSL(SkinColorType type, int index) {
  if (type == SkinColorType::SkinColor) return PresetOf<cfg::TbRoleSkinColor>(index);
  if (type == SkinColorType::HairColor) return PresetOf<cfg::TbRoleHairColor>(index);
  if (type == SkinColorType::EyeColor) return PresetOf<cfg::TbRoleEyeColor>(index);
  return PresetOf<cfg::TbRoleMouthColor>(index);
}

}  // namespace qelmara
