/*
 * Adds up the bonuses a role has from pills, read from the flags active on the role at the moment
 * of asking. An art's three flags come from a table and fertility has three of its own. The tiers
 * add together; a higher one does not replace a lower one.
 */
#include "gameplay/roles/arts/pill_bonus_helper.h"

#include <array>

#include "core/global_defines.h"
#include "gameplay/roles/arts/six_arts.h"
#include "gameplay/roles/flags/role_flag_component.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

using namespace GlobalDefines;

struct PillFlags {
  int small;
  int mid;
  int high;
};

// In the order of the arts.
constexpr std::array<PillFlags, SixArts::All.size()> kArtPills = {{
    {角色Flag_丹药_礼_小, 角色Flag_丹药_礼_中, 角色Flag_丹药_礼_高},
    {角色Flag_丹药_乐_小, 角色Flag_丹药_乐_中, 角色Flag_丹药_乐_高},
    {角色Flag_丹药_射_小, 角色Flag_丹药_射_中, 角色Flag_丹药_射_高},
    {角色Flag_丹药_御_小, 角色Flag_丹药_御_中, 角色Flag_丹药_御_高},
    {角色Flag_丹药_书_小, 角色Flag_丹药_书_中, 角色Flag_丹药_书_高},
    {角色Flag_丹药_数_小, 角色Flag_丹药_数_中, 角色Flag_丹药_数_高},
}};

// Serves int and float bonuses alike: T{} is zero, so an inactive flag adds nothing to the sum.
template <typename T>
T BonusWhile(const RoleBasic* role, int flagId, T bonus) {
  return RoleManager::Instance().roleFlagComponent().HasActiveFlag(role, flagId) ? bonus : T{};
}

}  // namespace

int PillBonusHelper::GetSixArtsBonus(const RoleBasic* role, cfg::AttrType attrType) {
  if (!SixArts::IsArt(attrType)) return 0;
  // The row order must match SixArts::IndexOf, or one art's pills would raise another. Attributes
  // that are no art have no row, which is why they are turned away first.
  const PillFlags& flags = kArtPills[SixArts::IndexOf(attrType)];
  return SumTier(role, flags.small, flags.mid, flags.high);
}

int PillBonusHelper::SumTier(const RoleBasic* role, int flagSmall, int flagMid, int flagHigh) {
  return BonusWhile(role, flagSmall, 丹药_六艺_小加成) + BonusWhile(role, flagMid, 丹药_六艺_中加成) +
         BonusWhile(role, flagHigh, 丹药_六艺_高加成);
}

float PillBonusHelper::GetFertilityRateBonus(const RoleBasic* role) {
  return BonusWhile(role, 角色Flag_丹药_生育力_小, 丹药_生育力_小加成) +
         BonusWhile(role, 角色Flag_丹药_生育力_中, 丹药_生育力_中加成) +
         BonusWhile(role, 角色Flag_丹药_生育力_高, 丹药_生育力_高加成);
}

}  // namespace qelmara
