/*
 * Moves each rival clan's decadence and harmony a limited step toward targets shaped by its
 * leader's traits, and explains those targets as text. DriftFamily sums the trait deltas, asks the
 * clan's Npc() part for the targets and applies the steps through FamilyProtocol. The breakdown
 * texts read the same traits and the same target methods, so they show the values that the drift
 * aims for.
 */
#include "gameplay/rival_clans/development/npc_clan_atmosphere_pass.h"

#include <algorithm>
#include <cstdint>

#include "base/rounding.h"
#include "base/text.h"
#include "config/tables/tb_trait.h"
#include "core/global_defines.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"

namespace qelmara {
namespace {

// Must hold before the helpers below run, since they dereference Npc() without a check of their
// own.
bool IsRival(const Family* clan) { return clan != nullptr && clan->Npc() != nullptr; }

// Empty when the leader is missing or dead; the targets are then worked out with a delta of 0.
// Trait ids that the table does not know are skipped.
std::vector<const cfg::Trait*> LeaderTraits(const Family& clan) {
  std::vector<const cfg::Trait*> traits;
  const RoleBasic* leader = RoleManager::Instance().GetAliveRole(clan.leaderId());
  if (leader == nullptr) return traits;
  for (const int traitId : leader->traitIdList()) {
    if (const auto* trait = Table<cfg::TbTrait>().GetOrDefault(traitId)) traits.push_back(trait);
  }
  return traits;
}

}  // namespace

void NpcClanAtmospherePass::DriftAll() {
  for (const Family* clan : FamilyManager::Instance().GetNpcFamilies()) DriftFamily(clan);
}

void NpcClanAtmospherePass::DriftFamily(const Family* clan) {
  if (!IsRival(clan)) return;
  const int kMaxStep = GlobalDefines::NpcClanAtmosphereDriftPerTurn;
  const FamilyNpcInteract& npc = *clan->Npc();
  const TraitDeltas deltas = SumLeaderTraitDeltas(*clan);
  // Both steps are worked out before either is applied, so the change in decadence cannot sway
  // this turn's harmony step.
  const int decadenceStep = StepToward(npc.Decadence(), npc.GetTargetDecadence(deltas.decadence), kMaxStep);
  const int harmonyStep = StepToward(npc.Harmony(), npc.GetTargetHarmony(deltas.harmony), kMaxStep);

  const FamilyId clanId = clan->familyId();
  if (decadenceStep != 0) FamilyProtocol::ModifyDecadence(clanId, decadenceStep);
  if (harmonyStep != 0) FamilyProtocol::ModifyHarmony(clanId, harmonyStep);
}

NpcClanAtmospherePass::TraitDeltas NpcClanAtmospherePass::SumLeaderTraitDeltas(const Family& clan) {
  TraitDeltas sum;
  for (const cfg::Trait* trait : LeaderTraits(clan)) {
    sum.decadence += trait->DecadenceDelta;
    sum.harmony += trait->HarmonyDelta;
  }
  return sum;
}

int NpcClanAtmospherePass::StepToward(int current, int target, int maxStep) {
  // Wide, since a damaged slot can hold any value and the step is clamped anyway.
  const std::int64_t gap = std::int64_t{target} - current;
  // With a limit of 3, going from 40 to 50 gives 3, and from 40 to 38 gives -2, so the target is
  // reached without overshooting. The limit must not be negative, as clamp needs its lower bound
  // not above the upper.
  return static_cast<int>(std::clamp<std::int64_t>(gap, -maxStep, maxStep));
}

std::string NpcClanAtmospherePass::FormatTargetDecadenceBreakdown(const Family* clan) {
  return IsRival(clan) ? FormatTargetBreakdown("目标奢靡", CollectLeaderTraitParts(*clan, true)) : "";
}

std::string NpcClanAtmospherePass::FormatTargetHarmonyBreakdown(const Family* clan) {
  return IsRival(clan) ? FormatTargetBreakdown("目标和谐", CollectLeaderTraitParts(*clan, false)) : "";
}

NpcClanAtmospherePass::TargetParts NpcClanAtmospherePass::CollectLeaderTraitParts(const Family& clan,
                                                                                  bool isDecadence) {
  TargetParts breakdown;
  int sum = 0;
  for (const cfg::Trait* trait : LeaderTraits(clan)) {
    const int delta = isDecadence ? trait->DecadenceDelta : trait->HarmonyDelta;
    // A trait that leaves this value alone is not listed; skipping it does not alter the sum.
    if (delta == 0) continue;
    sum += delta;
    breakdown.parts.push_back(trait->Name + FormatSigned(delta));
  }
  const FamilyNpcInteract& npc = *clan.Npc();
  breakdown.base = isDecadence ? npc.BaseDecadence() : npc.BaseHarmony();
  // Fed with the raw sum, as in DriftFamily. The target need not equal base plus parts, since the
  // clan's own method decides it.
  breakdown.target = isDecadence ? npc.GetTargetDecadence(sum) : npc.GetTargetHarmony(sum);
  return breakdown;
}

std::string NpcClanAtmospherePass::FormatTargetBreakdown(std::string_view label, const TargetParts& breakdown) {
  // The leader's section appears only when some trait counts. With a base and target of 30 and no
  // parts, the text is 目标奢靡 30（基准30）.
  const std::string traits = breakdown.parts.empty() ? "" : " 族长" + Join(breakdown.parts, " ");
  return fmt::format("{} {}（基准{}{}）", label, breakdown.target, breakdown.base, traits);
}

std::string NpcClanAtmospherePass::FormatSigned(int value) { return SignedNumber(value); }

}  // namespace qelmara
