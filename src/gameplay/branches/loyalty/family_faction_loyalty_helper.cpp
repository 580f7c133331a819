/*
 * Works out a branch's yearly loyalty change, puts it into words and stores it. PreviewAnnualDelta
 * does the sum from upkeep, key roles' attitudes and authority without writing anything; the
 * description and the yearly application both build on it, so they follow one formula. Writes go
 * through TrySetLoyalty, which clamps the value, creates a missing entry and publishes the change.
 */
#include "gameplay/branches/loyalty/family_faction_loyalty_helper.h"

#include <fmt/format.h>

#include <vector>

#include "base/rounding.h"
#include "base/text.h"
#include "config/tables/tb_faction_attitude.h"
#include "config/tables/tb_faction_authority_tier.h"
#include "config/tables/tb_faction_upkeep_tier.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "gameplay/branches/branched_family.h"
#include "gameplay/branches/family_faction_authority_helper.h"
#include "gameplay/branches/family_faction_events.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/branches/family_faction_member_helper.h"
#include "gameplay/branches/family_faction_member_snapshot.h"
#include "gameplay/branches/loyalty/family_faction_attitude_helper.h"
#include "gameplay/branches/upkeep/family_faction_household_helper.h"
#include "gameplay/roles/role_basic.h"
#include "messages/family.h"

namespace qelmara {
namespace {

// Id 0 and the main house have no loyalty, nor does a family that BranchedFamily turns down. Reads
// then give 0 and writes are refused.
bool HasLoyalty(int factionId, const Family* family) {
  family = BranchedFamily(family);
  return family != nullptr && factionId != 0 && factionId != family->officialGenealogyId();
}

// Zero is handled apart because the sign format would print it as "+0"; 3 gives "+3" and -3 gives
// "-3".
std::string Signed(int value) { return value == 0 ? "0" : fmt::format("{:+}", value); }

int ClampLoyalty(int loyalty) {
  return Clamp(loyalty, GlobalDefines::族内势力_忠诚下限, GlobalDefines::族内势力_忠诚上限);
}

}  // namespace

int FamilyFactionLoyaltyHelper::GetLoyalty(int factionId, const Family* family) {
  if (!HasLoyalty(factionId, family)) return 0;
  const auto* entry = FamilyFactionHelper::GetFactionEntry(family, factionId);
  // A branch without an entry reads as the opening value, not as 0, so it does not look disloyal
  // merely for lacking a record.
  return entry != nullptr ? entry->loyalty() : GlobalDefines::族内势力_忠诚开局;
}

bool FamilyFactionLoyaltyHelper::TrySetLoyalty(int factionId, int loyalty, Family* family) {
  if (!HasLoyalty(factionId, family)) return false;
  auto& entry = *FamilyFactionHelper::EnsureFactionEntry(OrPlayerFamily(family), factionId, FamilyFactionKind::Outer);
  const int before = entry.loyalty();
  const int after = ClampLoyalty(loyalty);
  // Listeners hear only of real changes: a request beyond a limit that is already reached ends
  // here without an event.
  if (after == before) return true;
  entry.set_loyalty(after);
  Publish(FamilyFactionLoyaltyChangedEvent{factionId, before, after});
  return true;
}

bool FamilyFactionLoyaltyHelper::TryModifyLoyalty(int factionId, int delta, Family* family) {
  // A zero delta returns false before anything is written. The addition saturates so that a huge
  // delta cannot wrap round before the clamp.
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
  // A caller that already knows the rate passes it in; otherwise it is worked out here for this
  // branch.
  delta.NegLoyaltyRate =
      knownNegLoyaltyRate ? *knownNegLoyaltyRate : FamilyFactionAuthorityHelper::GetNegLoyaltyRate(factionId, family);
  delta.RawDelta = delta.UpkeepLoyaltyDelta + delta.AttitudeContrib;
  // The rate applies to the net figure, not to its parts. Upkeep +2 and attitudes -6 make a raw
  // -4, which a rate of 0.5 turns into -2; a raw +4 would stay +4.
  delta.AppliedDelta =
      delta.RawDelta >= 0 ? delta.RawDelta : RoundToInt(delta.NegLoyaltyRate * static_cast<float>(delta.RawDelta));
  // Only the result is clamped. Near a limit AppliedDelta can therefore be larger than the step
  // from LoyaltyBefore to LoyaltyAfter.
  delta.LoyaltyAfter = ClampLoyalty(delta.LoyaltyBefore + delta.AppliedDelta);
  return delta;
}

std::string FamilyFactionLoyaltyHelper::DescribeAnnualDelta(int factionId, const Family* family) {
  if (!HasLoyalty(factionId, family)) return {};
  using Attitude = cfg::FactionAttitudeKind;
  const FamilyFactionLoyaltyDelta delta = PreviewAnnualDelta(factionId, family);
  const auto* tier =
      FamilyFactionHouseholdHelper::GetUpkeepTierCfg(FamilyFactionHouseholdHelper::GetUpkeepTier(factionId, family));
  std::string text = fmt::format("供养「{}」{}", tier != nullptr ? tier->Name : "", Signed(delta.UpkeepLoyaltyDelta));

  std::vector<std::string> movers;
  for (const RoleBasic* role : FamilyFactionMemberHelper::GetKeyRoles(factionId, family)) {
    const Attitude attitude = FamilyFactionAttitudeHelper::ResolveAttitude(role);
    const int contrib = FamilyFactionAttitudeHelper::GetLoyaltyContrib(attitude);
    // Roles who move nothing are left out, and if nobody remains the text says that the key roles
    // are all content.
    if (contrib == 0) continue;
    const auto* row = FamilyFactionAttitudeHelper::GetAttitudeCfg(attitude);
    // The shift only chooses the remark. Its effect is already inside the contribution, since
    // ResolveAttitude counted it.
    const int shift = FamilyFactionAttitudeHelper::GetAttitudeShiftFromFlags(role);
    movers.push_back(fmt::format("{}{}{}{}", role->fullName(), row != nullptr ? row->Name : "",
                                 shift < 0   ? "（所望落空）"
                                 : shift > 0 ? "（所望得偿）"
                                             : "",
                                 Signed(contrib)));
  }
  text += movers.empty() ? "，要人皆安分" : "，" + Join(movers, "，");

  // Authority is mentioned only where it alters the figure: a gain is not scaled, and a rate of
  // exactly 1 changes nothing.
  if (delta.RawDelta < 0 && delta.NegLoyaltyRate != 1.0f) {
    const auto* authority = FamilyFactionAuthorityHelper::GetAuthorityTierCfg(
        FamilyFactionAuthorityHelper::GetAuthorityRatio(factionId, family));
    text += fmt::format("；权柄「{}」，所损×{:g}", authority != nullptr ? authority->Name : "", delta.NegLoyaltyRate);
  }
  return text;
}

std::optional<FamilyFactionLoyaltyDelta> FamilyFactionLoyaltyHelper::TryApplyAnnualLoyalty(
    int factionId, Family& family, const FamilyFactionMemberSnapshot& snapshot) {
  // An empty result tells the caller that nothing was written, as opposed to a delta of zero.
  if (!HasLoyalty(factionId, &family) || snapshot.GetGroup(factionId) == nullptr) return std::nullopt;
  // The ratio comes from the snapshot, so the preview need not work out the rate again for each
  // branch.
  const float rate = FamilyFactionAuthorityHelper::GetNegLoyaltyRateOfRatio(snapshot.GetAuthorityRatio(factionId));
  const FamilyFactionLoyaltyDelta delta = PreviewAnnualDelta(factionId, &family, rate);
  TrySetLoyalty(factionId, delta.LoyaltyAfter, &family);
  return delta;
}

}  // namespace qelmara
