/*
 * Reads, stores and refills the troop count kept on a clan's estate. The player's cap and recovery
 * rate grow with household posts, while other clans take the cap from their level row and recover
 * at a fixed rate. Reads and writes go through GetTroopCount and SetTroopCount, which floor at 0
 * but do not apply the cap; the filling and recovery methods do that.
 */
#include "gameplay/rival_clans/war/family_army_helper.h"

#include <algorithm>

#include "config/tables/tb_family_level.h"
#include "gameplay/branches/household_posts/domestic_staff_defines.h"
#include "gameplay/branches/household_posts/domestic_staff_helper.h"
#include "gameplay/families/family.h"
#include "messages/family.h"

namespace qelmara {
namespace {

// Must pass before Estate() is used; it also takes care of null.
bool IsLanded(const Family* family) { return family != nullptr && family->HasEstate(); }

}  // namespace

int FamilyArmyHelper::GetTroopCount(const Family* family) {
  return IsLanded(family) ? std::max(0, family->Estate()->ArmyTroopCount()) : 0;
}

int FamilyArmyHelper::SetTroopCount(Family* family, int count) {
  if (!IsLanded(family)) return 0;
  const int stored = std::max(0, count);
  family->Estate()->Assets().set_army_troop_count(stored);
  return stored;
}

// A total contribution of 40 from the recruiters gives the player a cap of 140, and a negative
// total counts as 0. Another clan without a level row has a cap of 0.
int FamilyArmyHelper::GetTroopCap(const Family* family) {
  if (!IsLanded(family)) return 0;
  if (family->IsPlayer()) {
    const int recruiters = DomesticStaffHelper::GetTotalContribute(DomesticStaffDefines::PostId_募兵, family);
    return PlayerBaseTroopCap + std::max(0, recruiters);
  }
  const cfg::FamilyLevel* level = family->GetLevelCfg();
  return level != nullptr ? std::max(0, level->ArmyTroopCap) : 0;
}

int FamilyArmyHelper::GetRecoverPercent(const Family* family) {
  if (!IsLanded(family)) return 0;
  if (!family->IsPlayer()) return NpcRecoverPercentOfCap;
  const int drillMasters = DomesticStaffHelper::GetTotalContribute(DomesticStaffDefines::PostId_教习, family);
  return PlayerBaseRecoverPercent + std::max(0, drillMasters);
}

// A count of 0 is the only sign of an empty army, so one wiped out in battle is refilled here too.
void FamilyArmyHelper::EnsureInitializedToCapIfEmpty(Family* family) {
  if (!IsLanded(family) || GetTroopCount(family) > 0) return;
  const int cap = GetTroopCap(family);
  if (cap >= 1) SetTroopCount(family, cap);
}

bool FamilyArmyHelper::IsTroopFull(const Family* family) {
  return !IsLanded(family) || GetTroopCount(family) >= GetTroopCap(family);
}

// True only when the count really rose; a cap of 0 or a full army gives false.
bool FamilyArmyHelper::FillTroopToCap(Family* family) {
  if (!IsLanded(family)) return false;
  const int cap = GetTroopCap(family);
  if (cap <= 0 || GetTroopCount(family) >= cap) return false;
  SetTroopCount(family, cap);
  return true;
}

// Trims an army above its cap, or else adds a share of the cap, not of the present count. With cap
// 140, rate 15 and 130 men the gain is 21, but the count stops at 140 and the change is 10.
int FamilyArmyHelper::ApplyAnnualRecovery(Family* family) {
  if (!IsLanded(family) || family->IsDestroyed()) return 0;
  const int cap = GetTroopCap(family);
  const int count = GetTroopCount(family);
  if (cap <= 0) {
    if (count == 0) return 0;
    SetTroopCount(family, 0);
    return -count;
  }
  // A trimmed army gets no recovery in the same year.
  if (count > cap) {
    SetTroopCount(family, cap);
    return cap - count;
  }
  const int percent = GetRecoverPercent(family);
  // Below 100 the share is less than one man. The product is taken in 64 bits so a large cap
  // cannot overflow.
  if (static_cast<long long>(cap) * percent < 100) return 0;
  const int gain = static_cast<int>(static_cast<long long>(cap) * percent / 100);
  const int updated = std::min(cap, count + gain);
  SetTroopCount(family, updated);
  return updated - count;
}

}  // namespace qelmara
