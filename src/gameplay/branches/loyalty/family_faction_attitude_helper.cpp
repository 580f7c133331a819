/*
 * Turns a role's favour, traits and flags into one attitude, and the attitudes of a branch's key
 * roles into one loyalty figure. ResolveAttitude takes a base attitude from favour and traits,
 * shifts it by the flags and clamps the result; the sum then looks up what that attitude
 * contributes. Nothing is kept between calls, so a change of favour or flag shows at the next one.
 */
#include "gameplay/branches/loyalty/family_faction_attitude_helper.h"

#include <algorithm>

#include "config/tables/tb_faction_attitude.h"
#include "config/tables/tb_trait.h"
#include "core/global_defines.h"
#include "gameplay/branches/family_faction_member_helper.h"
#include "gameplay/roles/flags/role_flag_component.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {

using Attitude = cfg::FactionAttitudeKind;

int FamilyFactionAttitudeHelper::GetEffectiveFavor(const RoleBasic* role) {
  if (role == nullptr) return 0;
  int favor = role->favorToPlayerFamily();
  for (const int traitId : role->traitIdList()) {
    // A trait id the table does not know is passed over and leaves the favour as it is.
    if (const auto* trait = Table<cfg::TbTrait>().GetOrDefault(traitId)) favor += trait->FavorDelta;
  }
  return favor;
}

bool FamilyFactionAttitudeHelper::HasAnyNegativeTrait(const RoleBasic* role) {
  return role != nullptr && std::ranges::any_of(role->traitIdList(), [](int traitId) {
           const auto* trait = Table<cfg::TbTrait>().GetOrDefault(traitId);
           return trait != nullptr && trait->TraitType == cfg::TraitType::负面特质;
         });
}

// The tests climb from the lowest limit, and the second relies on the first having returned.
// Favour high enough for 忠贞 still gives 安分 when a negative trait is present.
Attitude FamilyFactionAttitudeHelper::MapBaseAttitude(int effectiveFavor, bool hasNegativeTrait) {
  if (effectiveFavor < GlobalDefines::族内势力_离心好感上限) return Attitude::离心;
  if (effectiveFavor < GlobalDefines::族内势力_不满好感上限) return Attitude::不满;
  if (effectiveFavor >= GlobalDefines::族内势力_忠贞好感下限 && !hasNegativeTrait) return Attitude::忠贞;
  return Attitude::安分;
}

int FamilyFactionAttitudeHelper::GetAttitudeShiftFromFlags(const RoleBasic* role) {
  const RoleFlagComponent& flags = RoleManager::Instance().roleFlagComponent();
  int shift = 0;
  if (flags.HasActiveFlag(role, GlobalDefines::角色Flag_满足了我的期待))
    shift += GlobalDefines::族内势力_态度移档_满足期待;
  if (flags.HasActiveFlag(role, GlobalDefines::角色Flag_辜负了我的期待))
    shift += GlobalDefines::族内势力_态度移档_辜负期待;
  return shift;
}

Attitude FamilyFactionAttitudeHelper::ResolveAttitude(const RoleBasic* role) {
  if (role == nullptr) return Attitude::安分;
  const Attitude base = MapBaseAttitude(GetEffectiveFavor(role), HasAnyNegativeTrait(role));
  // The shift counts in enum values, so the kinds must stay numbered in order from 离心 up to 忠贞. A
  // negative trait blocks 忠贞 in the base only; an upward shift can still reach it.
  const auto shifted = static_cast<Attitude>(static_cast<int>(base) + GetAttitudeShiftFromFlags(role));
  return std::clamp(shifted, Attitude::离心, Attitude::忠贞);
}

const cfg::FactionAttitude* FamilyFactionAttitudeHelper::GetAttitudeCfg(Attitude attitude) {
  return Table<cfg::TbFactionAttitude>().GetDataByattitude(attitude);
}

int FamilyFactionAttitudeHelper::GetLoyaltyContrib(Attitude attitude) {
  const auto* row = GetAttitudeCfg(attitude);
  return row != nullptr ? row->LoyaltyContrib : 0;
}

int FamilyFactionAttitudeHelper::SumKeyRolesLoyaltyContrib(int factionId, const Family* family) {
  int sum = 0;
  for (const RoleBasic* role : FamilyFactionMemberHelper::GetKeyRoles(factionId, family)) {
    sum += GetLoyaltyContrib(ResolveAttitude(role));
  }
  return sum;
}

}  // namespace qelmara
