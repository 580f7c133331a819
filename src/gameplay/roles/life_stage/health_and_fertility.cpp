/*
 * Computes a person's health and fertility afresh at each call from traits, bloodlines, pills,
 * rest and children, and stores neither. Both start from 1, add up the signed changes and limit
 * the result, and both are 0 for the dead.
 */
#include <algorithm>

#include "base/ranges.h"
#include "base/rounding.h"
#include "config/tables/tb_role_bloodline.h"
#include "config/tables/tb_trait.h"
#include "core/global_defines.h"
#include "gameplay/butlers/home_rest_helper.h"
#include "gameplay/roles/arts/pill_bonus_helper.h"
#include "gameplay/roles/role_basic.h"

namespace qelmara {
namespace {

// The tests run from young to old and each limit belongs to the younger group. Sex matters only
// past the middle age limit.
float FertilityAgeFactor(const RoleBasic& role) {
  if (role.yearAge() <= GlobalDefines::MAX_TEEN_AGE) return GlobalDefines::生育力_青年系数;
  if (role.yearAge() <= GlobalDefines::MAX_MIDDLE_AGE) return GlobalDefines::生育力_中年系数;
  return role.isMale() ? GlobalDefines::生育力_老年男性系数 : GlobalDefines::生育力_老年女性系数;
}

// Helps the childless and holds back large families.
float ChildrenBonus(int childCount) {
  if (childCount == 0) return GlobalDefines::无子嗣怀孕加成;
  const int excess = std::max(0, childCount - GlobalDefines::子嗣惩罚起始人数);
  // The penalty grows with each child past the starting number, and the larger of the two negative
  // values wins, so it stops at the lower limit.
  return std::max(-GlobalDefines::子嗣惩罚每超额系数 * static_cast<float>(excess), GlobalDefines::子嗣惩罚下限);
}

float FertilityBonus(const RoleBasic& role) {
  float bonus = 0.0f;
  for (const int id : role.bloodline().bloodline_id_list()) {
    if (const auto* bloodline = Table<cfg::TbRoleBloodline>().GetOrDefault(id)) bonus += bloodline->FertilityRate;
  }
  for (const int id : role.traitIdList()) {
    if (const auto* trait = Table<cfg::TbTrait>().GetOrDefault(id)) bonus += trait->FertilityRate;
  }
  bonus += PillBonusHelper::GetFertilityRateBonus(&role);
  if (role.isHomeRest()) bonus += HomeRestHelper::FertilityRateBonus;
  return bonus + ChildrenBonus(CountOf(role.sonIdList()));
}

}  // namespace

float RoleBasic::GetEffectiveHealth() const {
  if (isDead()) return 0.0f;
  float delta = 0.0f;
  for (const int id : traitIdList()) {
    if (const auto* trait = Table<cfg::TbTrait>().GetOrDefault(id)) delta += trait->HealthDelta;
  }
  if (isHomeRest()) delta += HomeRestHelper::HealthBonus;
  // Deltas of -0.5 and 0.2 give 0.7, while a total above 0 still gives 1.
  return Clamp01(1.0f + delta);
}

float RoleBasic::GetFertility() const {
  if (isDead() || !isAdult()) return 0.0f;
  // Either trait ends the matter before the bonuses are summed, so no bonus can outweigh it.
  if (HasTrait(GlobalDefines::特质_断袖之癖) || HasTrait(GlobalDefines::特质_生怀六甲)) return 0.0f;
  const float bonus = FertilityBonus(*this);
  // A bonus of -0.25 leaves three quarters of the age factor. At -1 or below the product would be
  // zero or negative, so 0 is returned; there is no upper limit.
  return bonus <= -1.0f ? 0.0f : FertilityAgeFactor(*this) * (1.0f + bonus);
}

}  // namespace qelmara
