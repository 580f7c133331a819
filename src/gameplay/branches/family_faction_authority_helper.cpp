/*
 * Weighs the authority of people and branches, and turns a branch's share into a configured tier.
 * A role's weight adds up leadership or ambition with duty, and a branch's score sums those
 * weights over its living members. Totals and ratios come instead from a member snapshot created
 * with authority included. The ratio then selects a tier row, from which the kind and the loyalty
 * rate are read.
 */
#include "gameplay/branches/family_faction_authority_helper.h"

#include <algorithm>

#include "config/tables/tb_faction_authority_tier.h"
#include "config/tables/tb_family_office.h"
#include "config/tables/tb_internal_post.h"
#include "core/global_defines.h"
#include "gameplay/branches/branched_family.h"
#include "gameplay/branches/family_faction_member_helper.h"
#include "gameplay/branches/family_faction_member_snapshot.h"
#include "gameplay/roles/flags/role_flag_component.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

// A share that is exactly on a threshold must not miss it by a rounding error.
constexpr float kRatioTolerance = 0.0001f;

// A missing row or a negative weight counts as 0, so a table entry cannot lower anyone's
// authority.
template <typename Row>
int WeightOf(const Row* row) {
  return row != nullptr ? std::max(row->AuthorityWeight, 0) : 0;
}

int DutyWeight(const RoleBasic& role) {
  switch (role.dutyKind()) {
    case RoleDutyKind::Steward:
      return GlobalDefines::权柄_管事;
    case RoleDutyKind::FamilyOffice: {
      const auto office = role.familyOffice();
      return office ? WeightOf(Table<cfg::TbFamilyOffice>().GetDataByoffice_type(*office)) : 0;
    }
    case RoleDutyKind::Researcher:
      return GlobalDefines::权柄_研究员;
    case RoleDutyKind::SchoolTeacher:
      return GlobalDefines::权柄_老师;
    case RoleDutyKind::InternalPost:
      return WeightOf(Table<cfg::TbInternalPost>().GetOrDefault(role.internalPostId()));
    default:
      return 0;
  }
}

FamilyFactionMemberSnapshot WeighMembers(const Family* family) {
  return FamilyFactionMemberSnapshot::Create(OrPlayerFamily(family), {.includeAuthority = true});
}

}  // namespace

int FamilyFactionAuthorityHelper::GetRoleAuthorityWeight(const RoleBasic* role, const Family* family) {
  if (role == nullptr || role->isDead()) return 0;
  family = OrPlayerFamily(family);
  const int dutyWeight = DutyWeight(*role);
  // Without a family there is no leader to compare with, so duty alone counts.
  if (family == nullptr) return dutyWeight;
  // The leader gets leadership plus duty and returns here, so an ambition flag adds nothing to a
  // leader's weight.
  if (role->id() == family->leaderId()) return GlobalDefines::权柄_族长 + dutyWeight;
  // Ambition counts only in the player's family; members of other families are weighed by duty.
  return dutyWeight + (family->IsPlayer() ? GetAmbitionFlagAuthorityBonus(role) : 0);
}

int FamilyFactionAuthorityHelper::GetAmbitionFlagAuthorityBonus(const RoleBasic* role) {
  switch (RoleManager::Instance().roleFlagComponent().GetLadderFlagId(role, GlobalDefines::FlagLadder_野心)) {
    case GlobalDefines::角色Flag_私心杂念:
      return GlobalDefines::权柄_野心_私心杂念;
    case GlobalDefines::角色Flag_野心勃勃:
      return GlobalDefines::权柄_野心_野心勃勃;
    case GlobalDefines::角色Flag_狼子野心:
      return GlobalDefines::权柄_野心_狼子野心;
    default:
      return 0;
  }
}

int FamilyFactionAuthorityHelper::GetFactionAuthorityScore(int factionId, const Family* family) {
  int score = 0;
  for (const RoleBasic* member : FamilyFactionMemberHelper::GetAliveMembers(factionId, family)) {
    score += GetRoleAuthorityWeight(member, family);
  }
  return score;
}

int FamilyFactionAuthorityHelper::GetTotalAuthorityScore(const Family* family) {
  return WeighMembers(family).TotalAuthorityScore();
}

float FamilyFactionAuthorityHelper::GetAuthorityRatio(int factionId, const Family* family) {
  return WeighMembers(family).GetAuthorityRatio(factionId);
}

const cfg::FactionAuthorityTier* FamilyFactionAuthorityHelper::GetAuthorityTierCfg(float ratio) {
  const cfg::FactionAuthorityTier* best = nullptr;
  for (const cfg::FactionAuthorityTier& tier : Table<cfg::TbFactionAuthorityTier>().DataList()) {
    if (ratio + kRatioTolerance < tier.MinRatio) continue;
    if (best == nullptr || tier.MinRatio > best->MinRatio) best = &tier;
  }
  return best;
}

const cfg::FactionAuthorityTier* FamilyFactionAuthorityHelper::GetFactionAuthorityTierCfg(int factionId,
                                                                                          const Family* family) {
  return GetAuthorityTierCfg(GetAuthorityRatio(factionId, family));
}

cfg::FactionAuthorityTierKind FamilyFactionAuthorityHelper::GetAuthorityTierKind(int factionId, const Family* family) {
  using Kind = cfg::FactionAuthorityTierKind;
  const auto* tier = GetFactionAuthorityTierCfg(factionId, family);
  // The kind is the row's id less one, so id 2 becomes kind value 1, and ids outside the range
  // land on the nearest end. Tier ids must therefore follow the order of the kinds. A ratio under
  // all thresholds counts as the lowest kind.
  return tier != nullptr ? std::clamp(static_cast<Kind>(tier->Id - 1), Kind::低, Kind::高) : Kind::低;
}

float FamilyFactionAuthorityHelper::GetNegLoyaltyRate(int factionId, const Family* family) {
  return GetNegLoyaltyRateOfRatio(GetAuthorityRatio(factionId, family));
}

float FamilyFactionAuthorityHelper::GetNegLoyaltyRateOfRatio(float ratio) {
  const auto* tier = GetAuthorityTierCfg(ratio);
  // Without a tier the factor is 1, which leaves the loss as it is.
  return tier != nullptr ? tier->NegLoyaltyRate : 1.0f;
}

}  // namespace qelmara
