/*
 * Works directly on a rival clan's saved message, so there is no second copy to bring into line
 * before a save. The setters of the four clan values clamp before they store, and the TryModify
 * methods go through them and report the old and new value with their tiers. Tiers are not stored
 * but looked up in the config tables from the current value. Decadence and harmony also have a
 * base value, from which their targets are worked out.
 */
#include "gameplay/families/npc_clans/family_npc_interact.h"

#include <algorithm>

#include "base/rounding.h"
#include "config/enums/family_behavior.h"
#include "config/tables/tb_family_clan_decadence.h"
#include "config/tables/tb_family_clan_grace.h"
#include "config/tables/tb_family_clan_harmony.h"
#include "config/tables/tb_family_clan_infiltration.h"
#include "core/global_defines.h"
#include "core/random/game_rng.h"
#include "messages/family.h"

namespace qelmara {
namespace {

// Both ends of a range count, and the first row that fits wins. A value that no row covers falls
// back to the first row, not the nearest: with rows 0 to 30 and 31 to 60, 31 gives the second row
// but 75 gives the first. Null only when the table is empty.
template <typename TierTable>
const auto* FindTier(int value) {
  const auto& rows = Table<TierTable>().DataList();
  const auto found =
      std::ranges::find_if(rows, [value](const auto& row) { return row.Range.Min <= value && value <= row.Range.Max; });
  if (found != rows.end()) return &*found;
  return rows.empty() ? nullptr : &rows.front();
}

template <typename Row>
std::string TierName(const Row* tier) {
  return tier != nullptr ? tier->Name : "";
}

// Tier id 0 stands for no tier at all, which happens only with an empty table.
template <typename TierTable>
ClanValueChange DescribeChange(int oldValue, int newValue) {
  const auto tierId = [](int value) {
    const auto* tier = FindTier<TierTable>(value);
    return tier != nullptr ? tier->Id : 0;
  };
  return {oldValue, newValue, tierId(oldValue), tierId(newValue)};
}

}  // namespace

// std::clamp needs the minimum to be no greater than the maximum, so the configured pair must keep
// that order; the same goes for the three below.
int FamilyNpcInteract::ClampGrace(int value) {
  return std::clamp(value, GlobalDefines::NpcClanGraceMin, GlobalDefines::NpcClanGraceMax);
}
int FamilyNpcInteract::ClampInfiltration(int value) {
  return std::clamp(value, GlobalDefines::NpcClanInfiltrationMin, GlobalDefines::NpcClanInfiltrationMax);
}
int FamilyNpcInteract::ClampDecadence(int value) {
  return std::clamp(value, GlobalDefines::NpcClanDecadenceMin, GlobalDefines::NpcClanDecadenceMax);
}
int FamilyNpcInteract::ClampHarmony(int value) {
  return std::clamp(value, GlobalDefines::NpcClanHarmonyMin, GlobalDefines::NpcClanHarmonyMax);
}

int FamilyNpcInteract::Grace() const { return proto_.grace(); }
int FamilyNpcInteract::Infiltration() const { return proto_.infiltration(); }
int FamilyNpcInteract::Decadence() const { return proto_.decadence(); }
int FamilyNpcInteract::Harmony() const { return proto_.harmony(); }
void FamilyNpcInteract::SetGrace(int value) { proto_.set_grace(ClampGrace(value)); }
void FamilyNpcInteract::SetInfiltration(int value) { proto_.set_infiltration(ClampInfiltration(value)); }
void FamilyNpcInteract::SetDecadence(int value) { proto_.set_decadence(ClampDecadence(value)); }
void FamilyNpcInteract::SetHarmony(int value) { proto_.set_harmony(ClampHarmony(value)); }

// The sum saturates before it is clamped, so a huge delta ends at a limit and does not wrap round.
// The value is then read back, so the report tells what was stored: with a maximum of 100, grace
// 95 and a delta of 10 are reported as 95 to 100.
ClanValueChange FamilyNpcInteract::TryModifyGrace(int delta) {
  const int old = Grace();
  SetGrace(SaturatingAdd(old, delta));
  return DescribeChange<cfg::TbFamilyClanGrace>(old, Grace());
}

ClanValueChange FamilyNpcInteract::TryModifyInfiltration(int delta) {
  const int old = Infiltration();
  SetInfiltration(SaturatingAdd(old, delta));
  return DescribeChange<cfg::TbFamilyClanInfiltration>(old, Infiltration());
}

ClanValueChange FamilyNpcInteract::TryModifyDecadence(int delta) {
  const int old = Decadence();
  SetDecadence(SaturatingAdd(old, delta));
  return DescribeChange<cfg::TbFamilyClanDecadence>(old, Decadence());
}

ClanValueChange FamilyNpcInteract::TryModifyHarmony(int delta) {
  const int old = Harmony();
  SetHarmony(SaturatingAdd(old, delta));
  return DescribeChange<cfg::TbFamilyClanHarmony>(old, Harmony());
}

// Null only when the tier table is empty, as for the three below.
const cfg::FamilyClanGrace* FamilyNpcInteract::GetGraceTier() const {
  return FindTier<cfg::TbFamilyClanGrace>(Grace());
}

const cfg::FamilyClanInfiltration* FamilyNpcInteract::GetInfiltrationTier() const {
  return FindTier<cfg::TbFamilyClanInfiltration>(Infiltration());
}

const cfg::FamilyClanDecadence* FamilyNpcInteract::GetDecadenceTier() const {
  return FindTier<cfg::TbFamilyClanDecadence>(Decadence());
}

const cfg::FamilyClanHarmony* FamilyNpcInteract::GetHarmonyTier() const {
  return FindTier<cfg::TbFamilyClanHarmony>(Harmony());
}

std::string FamilyNpcInteract::GraceTierStr() const { return TierName(GetGraceTier()); }
std::string FamilyNpcInteract::InfiltrationTierStr() const { return TierName(GetInfiltrationTier()); }
std::string FamilyNpcInteract::DecadenceTierStr() const { return TierName(GetDecadenceTier()); }
std::string FamilyNpcInteract::HarmonyTierStr() const { return TierName(GetHarmonyTier()); }

int FamilyNpcInteract::BaseDecadence() const { return proto_.base_decadence(); }
int FamilyNpcInteract::BaseHarmony() const { return proto_.base_harmony(); }
// The base shares the limits of the current value, so it can be copied over without being cut.
void FamilyNpcInteract::SetBaseDecadence(int value) { proto_.set_base_decadence(ClampDecadence(value)); }
void FamilyNpcInteract::SetBaseHarmony(int value) { proto_.set_base_harmony(ClampHarmony(value)); }

// Starts from the base and not from the current value, so the traits do not pile up: base 40 with
// a sum of -15 gives 25 however often it is asked, if the limits allow it.
int FamilyNpcInteract::GetTargetDecadence(int traitDeltaSum) const {
  return ClampDecadence(SaturatingAdd(BaseDecadence(), traitDeltaSum));
}

int FamilyNpcInteract::GetTargetHarmony(int traitDeltaSum) const {
  return ClampHarmony(SaturatingAdd(BaseHarmony(), traitDeltaSum));
}

// Takes two draws, decadence first; swapping them would change what the same random stream yields.
// The current values stay as they are until SyncCurrentAtmosphereToBase.
void FamilyNpcInteract::RerollBaseAtmosphere() {
  SetBaseDecadence(GameRng::Range(GlobalDefines::NpcClanBaseDecadenceMin, GlobalDefines::NpcClanBaseDecadenceMax));
  SetBaseHarmony(GameRng::Range(GlobalDefines::NpcClanBaseHarmonyMin, GlobalDefines::NpcClanBaseHarmonyMax));
}

void FamilyNpcInteract::SyncCurrentAtmosphereToBase() {
  SetDecadence(BaseDecadence());
  SetHarmony(BaseHarmony());
}

bool FamilyNpcInteract::UsedGraceBefriend() const { return proto_.used_grace_befriend(); }
bool FamilyNpcInteract::UsedInfiltrationProbe() const { return proto_.used_infiltration_probe(); }

// Tests and marks in one step: true for the first call, then false until ClearTurnInteractUsage.
bool FamilyNpcInteract::TryMarkGraceBefriendUsed() {
  if (UsedGraceBefriend()) return false;
  proto_.set_used_grace_befriend(true);
  return true;
}

bool FamilyNpcInteract::TryMarkInfiltrationProbeUsed() {
  if (UsedInfiltrationProbe()) return false;
  proto_.set_used_infiltration_probe(true);
  return true;
}

void FamilyNpcInteract::ClearTurnInteractUsage() {
  proto_.set_used_grace_befriend(false);
  proto_.set_used_infiltration_probe(false);
  proto_.set_used_decadence_interact(false);
  proto_.set_used_harmony_interact(false);
}

int FamilyNpcInteract::ProposeBonusCount() const { return proto_.propose_bonus_count(); }

// Negative counts are stored as 0.
void FamilyNpcInteract::SetProposeBonusCount(int count) { proto_.set_propose_bonus_count(std::max(0, count)); }

void FamilyNpcInteract::AddProposeBonus(int count) {
  // A count of zero or less is ignored, so this cannot be used to take bonuses away.
  if (count > 0) SetProposeBonusCount(SaturatingAdd(ProposeBonusCount(), count));
}

bool FamilyNpcInteract::TryConsumeProposeBonus() {
  // Checked before the subtraction, so a refused call leaves the count as it was; with 2 left, one
  // call leaves 1.
  if (!HasProposeBonus()) return false;
  SetProposeBonusCount(ProposeBonusCount() - 1);
  return true;
}

int FamilyNpcInteract::BuildReserve() const { return proto_.build_reserve(); }
void FamilyNpcInteract::SetBuildReserve(int reserve) { proto_.set_build_reserve(std::max(0, reserve)); }

cfg::FamilyBehavior FamilyNpcInteract::CurrentBehavior() const {
  // The message holds a plain integer, which is cast back without a check that it names a
  // behaviour.
  return static_cast<cfg::FamilyBehavior>(proto_.current_behavior());
}

void FamilyNpcInteract::SetCurrentBehavior(cfg::FamilyBehavior behavior) {
  proto_.set_current_behavior(static_cast<int>(behavior));
}

RoleId FamilyNpcInteract::EnvoyRoleId() const { return proto_.envoy_role_id(); }
void FamilyNpcInteract::SetEnvoyRoleId(RoleId roleId) { proto_.set_envoy_role_id(roleId); }

EnvoyStrategy FamilyNpcInteract::EnvoyStrategy() const {
  // The type is qualified because inside the class the method of the same name hides it.
  return static_cast<qelmara::EnvoyStrategy>(proto_.envoy_strategy());
}

void FamilyNpcInteract::SetEnvoyStrategy(qelmara::EnvoyStrategy strategy) {
  proto_.set_envoy_strategy(static_cast<msg::EnvoyStrategy>(strategy));
}

int FamilyNpcInteract::TreasuryRefreshYear() const { return proto_.treasury_refresh_year(); }

void FamilyNpcInteract::SetTreasuryRefreshYear(int turn) { proto_.set_treasury_refresh_year(std::max(0, turn)); }

int FamilyNpcInteract::InitialAvatarIndex() const { return proto_.initial_avatar_index(); }

void FamilyNpcInteract::PushChronicleEntry(const msg::FamilyChronicleEntry& entry) {
  *proto_.add_chronicle_entries() = entry;
}

// Returns the dealings with the clan to a fresh start, but keeps the treasury refresh year and the
// initial avatar index.
void FamilyNpcInteract::ClearInteractState() {
  proto_.clear_chronicle_entries();
  // Goes through the clamp, so a configured minimum above 0 would give that minimum.
  SetGrace(0);
  SetInfiltration(0);
  // The new base must be drawn before the sync copies it, or the current values would keep the old
  // one. This also uses up two draws of the random stream.
  RerollBaseAtmosphere();
  SyncCurrentAtmosphereToBase();
  ClearTurnInteractUsage();
  SetEnvoyRoleId(0);
  SetEnvoyStrategy(qelmara::EnvoyStrategy::Grace);
  SetBuildReserve(0);
  SetCurrentBehavior(cfg::FamilyBehavior::None);
  SetProposeBonusCount(0);
}

}  // namespace qelmara
