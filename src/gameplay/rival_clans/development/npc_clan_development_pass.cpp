/*
 * Plays one year for the rival clans: the budget is credited, an aim is kept or redrawn, and at
 * most one attempt is paid for. Aim and reserve stay in the clan's FamilyNpcInteract between
 * years, so a clan that cannot pay yet saves towards the same aim while that aim still has a
 * target. Choosing and paying are separate steps: ResolveAspiration sets the aim,
 * ExecutePaidAttempt lowers the reserve. An action can remove a clan, so TryExecuteAnnualAttempt
 * holds on to the id and looks the clan up again after an attempt.
 */
#include "gameplay/rival_clans/development/npc_clan_development_pass.h"

#include <cmath>
#include <limits>
#include <vector>

#include "base/rounding.h"
#include "config/config_table.h"
#include "config/tables/tb_family_clan_behavior.h"
#include "config/tables/tb_family_clan_decadence.h"
#include "config/tables/tb_family_clan_harmony.h"
#include "config/tables/tb_family_level.h"
#include "config/tables/tb_family_tradition.h"
#include "core/random/game_rng.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/rival_clans/development/npc_clan_build_actions.h"
#include "gameplay/rival_clans/family_chronicle_utils.h"

namespace qelmara {
namespace {

using cfg::FamilyBehavior;

const cfg::FamilyClanBehavior* RowOf(FamilyBehavior behavior) {
  return Table<cfg::TbFamilyClanBehavior>().GetDataBybehavior(behavior);
}

bool IsRival(const Family* clan) { return clan != nullptr && clan->Npc() != nullptr; }

}  // namespace

void NpcClanDevelopmentPass::Run() {
  auto& families = FamilyManager::Instance();
  std::vector<FamilyId> ids;
  for (const Family* clan : families.GetNpcFamilies()) ids.push_back(clan->familyId());
  // An earlier clan's action can take a later clan's last cell: look each up again.
  for (const FamilyId id : ids) ProcessFamily(families.GetNpcFamily(id));
}

void NpcClanDevelopmentPass::ProcessFamily(Family* clan) {
  if (!IsRival(clan)) return;
  FamilyNpcInteract& npc = *clan->Npc();
  const cfg::FamilyLevel* level = clan->GetLevelCfg();
  // Saturating: a damaged slot can hold a reserve at the integer limit.
  if (level != nullptr) npc.SetBuildReserve(SaturatingAdd(npc.BuildReserve(), level->AnnualBudget));
  ResolveAspiration(clan);
  // Read only now, because ResolveAspiration may have replaced the aim, or cleared it when nothing
  // was feasible.
  const FamilyBehavior aim = npc.CurrentBehavior();
  if (aim != FamilyBehavior::None && CanAffordBehavior(clan, aim)) TryExecuteAnnualAttempt(clan);
}

void NpcClanDevelopmentPass::ResolveAspiration(Family* clan) {
  if (!IsRival(clan)) return;
  FamilyNpcInteract& npc = *clan->Npc();
  const FamilyBehavior aim = npc.CurrentBehavior();
  // Nothing on the map changes until an aim is chosen.
  NpcClanBuildActions::Survey survey(*clan);
  // Cost plays no part here: an aim the clan cannot afford is kept as long as it has a target.
  if (aim != FamilyBehavior::None && NpcClanBuildActions::HasAnyValidTarget(survey, aim)) return;
  FamilyBehavior picked = FamilyBehavior::None;
  TryPickWeightedFeasibleBehavior(survey, picked);
  // None is stored when no behaviour qualifies, and the search is made again at the next call.
  npc.SetCurrentBehavior(picked);
}

void NpcClanDevelopmentPass::RerollAspiration(Family* clan) {
  if (!IsRival(clan)) return;
  // With the old aim left in place, ResolveAspiration would keep it while it had a target. The
  // same behaviour can still be drawn again.
  clan->Npc()->SetCurrentBehavior(FamilyBehavior::None);
  ResolveAspiration(clan);
}

void NpcClanDevelopmentPass::InitAspirationIfNeeded(Family* clan) {
  if (!IsRival(clan) || clan->Npc()->CurrentBehavior() != FamilyBehavior::None) return;
  ResolveAspiration(clan);
}

bool NpcClanDevelopmentPass::TryPickWeightedFeasibleBehavior(NpcClanBuildActions::Survey& survey,
                                                             FamilyBehavior& behavior) {
  behavior = FamilyBehavior::None;
  const cfg::FamilyTradition* tradition = Table<cfg::TbFamilyTradition>().GetOrDefault(survey.clan().traditionId());
  std::vector<FamilyBehavior> candidates;
  std::vector<int> weights;
  int total = 0;
  for (const FamilyBehavior each : NpcClanBuildActions::AllBehaviorList()) {
    // Every picker runs, weighted or not, so that the draws do not depend on the tradition.
    const bool feasible = NpcClanBuildActions::HasAnyValidTarget(survey, each);
    if (tradition == nullptr || !feasible) continue;
    const auto found = tradition->BehaviorWeights.find(each);
    if (found == tradition->BehaviorWeights.end() || found->second < 1) continue;
    candidates.push_back(each);
    weights.push_back(found->second);
    total += found->second;
  }
  // Also keeps the draw below from an empty range, since total would be 0 and the upper bound -1.
  if (candidates.empty()) return false;
  // Both bounds are inclusive. Weights 3, 1 and 2 give a total of 6 and rolls 0 to 5: 0 to 2 take
  // the first candidate, 3 the second, 4 and 5 the third. A roll of 3 fails against the sum 3 and
  // passes against 4.
  const int roll = GameRng::Range(0, total - 1);
  int sum = 0;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    sum += weights[i];
    if (sum > roll) {
      behavior = candidates[i];
      return true;
    }
  }
  // Not reached while the roll keeps to its bounds, as the last sum equals total.
  behavior = candidates.back();
  return true;
}

bool NpcClanDevelopmentPass::CanAffordBehavior(const Family* clan, FamilyBehavior behavior) {
  return IsRival(clan) && clan->Npc()->BuildReserve() >= GetBehaviorCost(clan, behavior);
}

// The base cost times the decadence tier's multiplier, or times 1 without a tier, rounded up: 25
// at 1.5 is 37.5 and costs 38.
int NpcClanDevelopmentPass::GetBehaviorCost(const Family* clan, FamilyBehavior behavior) {
  const cfg::FamilyClanBehavior* row = RowOf(behavior);
  if (row == nullptr) return std::numeric_limits<std::int32_t>::max();
  float mul = 1;
  if (IsRival(clan)) {
    if (const cfg::FamilyClanDecadence* tier = clan->Npc()->GetDecadenceTier()) mul = tier->CostMul;
  }
  const float cost = mul * static_cast<float>(row->BaseCost);
  return static_cast<int>(std::ceil(cost));
}

// A second aim is tried in the same year only if the first attempt spent nothing, for example
// because no target could be picked. After a paid attempt the clan gets a new aim, which waits for
// the next year.
void NpcClanDevelopmentPass::TryExecuteAnnualAttempt(Family* clan) {
  if (!IsRival(clan)) return;
  const FamilyId id = clan->familyId();
  const bool first = ExecutePaidAttempt(clan, clan->Npc()->CurrentBehavior());
  // The attempt may have removed the clan; RerollAspiration and the test after it both accept
  // null.
  clan = FamilyManager::Instance().GetNpcFamily(id);
  RerollAspiration(clan);
  if (first || !IsRival(clan)) return;
  const FamilyBehavior next = clan->Npc()->CurrentBehavior();
  if (next == FamilyBehavior::None || !CanAffordBehavior(clan, next)) return;
  if (ExecutePaidAttempt(clan, next)) RerollAspiration(FamilyManager::Instance().GetNpcFamily(id));
}

bool NpcClanDevelopmentPass::ExecutePaidAttempt(Family* clan, FamilyBehavior behavior) {
  if (!CanAffordBehavior(clan, behavior)) return false;
  ActionTarget target;
  // The row is tested as well because a missing one costs the integer limit, and a reserve
  // standing at that limit would cover it.
  if (!NpcClanBuildActions::TryPickTarget(clan, behavior, target) || RowOf(behavior) == nullptr) return false;
  FamilyNpcInteract& npc = *clan->Npc();
  // Paid before the outcome is known, so a failed roll costs as much as a success.
  npc.SetBuildReserve(npc.BuildReserve() - GetBehaviorCost(clan, behavior));

  // These behaviours skip the harmony roll and send the player no hostile brief.
  if (NpcClanBuildActions::IsAtmosphereBehavior(behavior)) {
    if (ExecuteAction(clan, target)) PushChronicle(clan, target, true);
    return true;
  }
  const cfg::FamilyClanHarmony* tier = npc.GetHarmonyTier();
  // With a rate of 70, rolls 1 to 70 succeed and 71 to 100 fail. Without a tier the roll cannot
  // fail.
  const int rate = tier != nullptr ? tier->SuccessRate : 100;
  const int roll = GameRng::Range(1, 100);
  if (roll > rate) {
    PushChronicle(clan, target, false);
    TryAddPlayerHostileBrief(clan, target, false);
    return true;
  }
  const FamilyId id = clan->familyId();
  const bool ok = ExecuteAction(clan, target);
  clan = FamilyManager::Instance().GetFamily(id);
  if (ok) PushChronicle(clan, target, true);
  // An action that fails after a good roll gets no chronicle entry, but the brief is still
  // offered, marked as failed.
  TryAddPlayerHostileBrief(clan, target, ok);
  return true;
}

bool NpcClanDevelopmentPass::ExecuteAction(Family* clan, ActionTarget& target) {
  return NpcClanBuildActions::Execute(clan, target);
}

void NpcClanDevelopmentPass::PushChronicle(Family* clan, const ActionTarget& target, bool success) {
  FamilyChronicleUtils::PushClanDevEntry(clan, target, success);
}

void NpcClanDevelopmentPass::TryAddPlayerHostileBrief(const Family* actor, const ActionTarget& target, bool success) {
  if (actor == nullptr || target.TargetFamilyId == 0 || !NpcClanBuildActions::IsHostileBehavior(target.Behavior)) {
    return;
  }
  const Family* victim = FamilyManager::Instance().GetFamily(target.TargetFamilyId);
  // The null test matters: without it, a missing victim would match a missing player family.
  if (victim != nullptr && victim == FamilyManager::Instance().myFamily()) {
    JoyfulNewsManager::Instance().TryAddNpcHostileBrief(actor, target.Behavior, success, target.Pos);
  }
}

}  // namespace qelmara
