#include "gameplay/branches/loyalty/family_faction_loyalty_helper.h"

#include "base/rounding.h"
#include "config/tables/tb_faction_upkeep_tier.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "gameplay/branches/branched_family.h"
#include "gameplay/branches/family_faction_authority_helper.h"
#include "gameplay/branches/family_faction_events.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/branches/family_faction_member_snapshot.h"
#include "gameplay/branches/loyalty/family_faction_attitude_helper.h"
#include "gameplay/branches/upkeep/family_faction_household_helper.h"
#include "messages/family.h"

namespace qelmara {
namespace {

bool HasLoyalty(int factionId, const Family* family) {
  family = BranchedFamily(family);
  return family != nullptr && factionId != 0 && factionId != family->officialGenealogyId();
}

int ClampLoyalty(int loyalty) {
  return Clamp(loyalty, GlobalDefines::族内势力_忠诚下限, GlobalDefines::族内势力_忠诚上限);
}

}  // namespace

int FamilyFactionLoyaltyHelper::GetLoyalty(int factionId, const Family* family) {
  if (!HasLoyalty(factionId, family)) return 0;
  const auto* entry = FamilyFactionHelper::GetFactionEntry(family, factionId);
  return entry != nullptr ? entry->loyalty() : GlobalDefines::族内势力_忠诚开局;
}

bool FamilyFactionLoyaltyHelper::TrySetLoyalty(int factionId, int loyalty, Family* family) {
  if (!HasLoyalty(factionId, family)) return false;
  auto& entry = *FamilyFactionHelper::EnsureFactionEntry(OrPlayerFamily(family), factionId, FamilyFactionKind::Outer);
  const int before = entry.loyalty();
  const int after = ClampLoyalty(loyalty);
  if (after == before) return true;
  entry.set_loyalty(after);
  Publish(FamilyFactionLoyaltyChangedEvent{factionId, before, after});
  return true;
}

bool FamilyFactionLoyaltyHelper::TryModifyLoyalty(int factionId, int delta, Family* family) {
  return delta != 0 && TrySetLoyalty(factionId, SaturatingAdd(GetLoyalty(factionId, family), delta), family);
}

int FamilyFactionLoyaltyHelper::GetUpkeepLoyaltyDelta(int factionId, const Family* family) {
  const int tier = FamilyFactionHouseholdHelper::GetUpkeepTier(factionId, family);
  const auto* row = FamilyFactionHouseholdHelper::GetUpkeepTierCfg(tier);
  return row != nullptr ? row->LoyaltyDelta : 0;
}

FamilyFactionLoyaltyDelta FamilyFactionLoyaltyHelper::PreviewAnnualDelta(int factionId, const Family* family,
                                                                         std::optional<float> knownNegLoyaltyRate) {
  FamilyFactionLoyaltyDelta delta;
  delta.FactionId = factionId;
  delta.LoyaltyBefore = GetLoyalty(factionId, family);
  delta.UpkeepLoyaltyDelta = GetUpkeepLoyaltyDelta(factionId, family);
  delta.AttitudeContrib = FamilyFactionAttitudeHelper::SumKeyRolesLoyaltyContrib(factionId, family);
  delta.NegLoyaltyRate =
      knownNegLoyaltyRate ? *knownNegLoyaltyRate : FamilyFactionAuthorityHelper::GetNegLoyaltyRate(factionId, family);
  delta.RawDelta = delta.UpkeepLoyaltyDelta + delta.AttitudeContrib;
  delta.AppliedDelta =
      delta.RawDelta >= 0 ? delta.RawDelta : RoundToInt(delta.NegLoyaltyRate * static_cast<float>(delta.RawDelta));
  delta.LoyaltyAfter = ClampLoyalty(delta.LoyaltyBefore + delta.AppliedDelta);
  return delta;
}

std::optional<FamilyFactionLoyaltyDelta> FamilyFactionLoyaltyHelper::TryApplyAnnualLoyalty(
    int factionId, Family& family, const FamilyFactionMemberSnapshot& snapshot) {
  if (!HasLoyalty(factionId, &family) || snapshot.GetGroup(factionId) == nullptr) return std::nullopt;
  const float rate = FamilyFactionAuthorityHelper::GetNegLoyaltyRateOfRatio(snapshot.GetAuthorityRatio(factionId));
  const FamilyFactionLoyaltyDelta delta = PreviewAnnualDelta(factionId, &family, rate);
  TrySetLoyalty(factionId, delta.LoyaltyAfter, &family);
  return delta;
}

}  // namespace qelmara
