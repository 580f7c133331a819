#include <algorithm>

#include "base/ordered.h"
#include "base/ranges.h"
#include "config/tables/tb_npc_social_seed.h"
#include "core/global_defines.h"
#include "core/random/pick_weighted.h"
#include "gameplay/branches/shrine/family_enshrine_defines.h"
#include "gameplay/branches/shrine/family_enshrine_protocol.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/lineage/chronicle/role_chronicle_service.h"
#include "gameplay/lineage/social/npc_annual_social_pass.h"
#include "gameplay/lineage/social/seed_candidate_pool_cache.h"
#include "gameplay/lineage/social/seed_rough_pool_view.h"
#include "gameplay/lineage/social/social_pair_rules.h"
#include "gameplay/roles/flags/role_flag_component.h"
#include "gameplay/roles/flags/role_flag_values.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {
namespace {

using Seed = cfg::NpcSocialSeed;
using Seeds = std::vector<const Seed*>;

constexpr int kMoonlitWhispersSeedId = 4;

int OrDefault(int value, int fallback) { return value < 1 ? fallback : value; }

YearAgeRange ResolveAges(const Seed& seed) {
  return {OrDefault(seed.AgeMin, GlobalDefines::NPC_SOCIAL_MIN_AGE),
          OrDefault(seed.AgeMax, GlobalDefines::NPC_SOCIAL_MAX_AGE)};
}

int GetEffectiveSeedWeight(const Seed* seed) {
  const bool favoured = seed->Id == kMoonlitWhispersSeedId &&
                        FamilyEnshrineProtocol::IsSpecialActive(FamilyEnshrineDefines::SpecialId_乱点鸳鸯);
  return favoured ? FamilyEnshrineDefines::SocialSeedWeight_月下私语_特殊 : seed->Weight;
}

bool CarriesFlagOf(const RoleBasic& role, const Seed& seed) {
  return RoleManager::Instance().roleFlagComponent().HasActiveFlag(&role, seed.FlagId);
}

Seeds CollectEnabledSeeds() {
  Seeds seeds;
  for (const Seed& seed : Table<cfg::TbNpcSocialSeed>().DataList()) {
    if (seed.Enabled && seed.Weight > 0) seeds.push_back(&seed);
  }
  return seeds;
}

RoleList CollectSeedInitiators(const Seeds& seeds) {
  YearAgeRange span = ResolveAges(*seeds.front());
  for (const Seed* seed : seeds) {
    const YearAgeRange ages = ResolveAges(*seed);
    span = {std::min(span.min, ages.min), std::max(span.max, ages.max)};
  }
  return Filter(RoleManager::Instance().GetAliveRoles(),
                [&](const RoleBasic* role) { return role->familyId() != 0 && span.Contains(role->yearAge()); });
}

OrderedSet<FamilyId> BuildCandidateFamilyIds(FamilyId familyId, const Seed& seed) {
  OrderedSet<FamilyId> ids;
  if (seed.PoolSameFamily) ids.insert(familyId);
  if (seed.PoolNeighborFamily) {
    for (const FamilyId nearby : FamilyManager::Instance().GetNearbyFamilies(familyId)) ids.insert(nearby);
  }
  return ids;
}

// Everyone else of a fitting family, age and sex.
SeedRoughPoolView BuildRoughPool(const RoleBasic& initiator, const Seed& seed, SeedCandidatePoolCache& cache) {
  const YearAgeRange ages = ResolveAges(seed);
  const int gap = OrDefault(seed.MaxAgeDiff, GlobalDefines::NPC_SOCIAL_MAX_AGE_DIFF);
  const YearAgeRange window{std::max(ages.min, initiator.yearAge() - gap),
                            std::min(ages.max, initiator.yearAge() + gap)};
  const auto isMale = seed.RequireOppositeSex ? std::optional(!initiator.isMale()) : std::nullopt;

  SeedRoughPoolView view;
  for (const FamilyId familyId : BuildCandidateFamilyIds(initiator.familyId(), seed)) {
    view.Add(cache.GetFamilyPool(familyId, window, isMale), familyId == initiator.familyId() ? &initiator : nullptr);
  }
  return view;
}

// What the rough pool has not already settled.
bool CanSeedPair(const RoleBasic& a, const RoleBasic& b, const Seed& seed) {
  if (CarriesFlagOf(b, seed) || a.IsChildhoodFriend(b.id()) || a.IsJinLan(b.id())) return false;
  if (seed.ForbidIfAlreadyFriend && a.IsFriend(b.id())) return false;
  if (seed.ForbidIfAlreadyEnemy && a.IsEnemy(b.id())) return false;
  if (seed.ForbidIfAlreadySecretLover && a.IsSecretLover(b.id())) return false;
  return SocialPairRules::Of(seed).Allow(a, b);
}

RoleBasic* FindSeedCandidateByFullScan(const RoleBasic& initiator, const Seed& seed, const SeedRoughPoolView& view) {
  RoleList legal;
  for (int position = 0; position < view.Count(); ++position) {
    RoleBasic* candidate = view[position];
    if (CanSeedPair(initiator, *candidate, seed)) legal.push_back(candidate);
  }
  return GameRng::Pick(legal);
}

RoleBasic* FindSeedCandidateBySample(const RoleBasic& initiator, const Seed& seed, const SeedRoughPoolView& view) {
  for (int sample = 0; sample < GlobalDefines::NPC_SOCIAL_SEED_SAMPLE_K; ++sample) {
    RoleBasic* candidate = view[GameRng::Range(0, view.Count() - 1)];
    if (CanSeedPair(initiator, *candidate, seed)) return candidate;
  }
  return nullptr;
}

RoleBasic* FindSeedCandidate(const RoleBasic& initiator, const Seed& seed, SeedCandidatePoolCache& cache) {
  const SeedRoughPoolView view = BuildRoughPool(initiator, seed, cache);
  return view.Count() <= GlobalDefines::NPC_SOCIAL_SEED_FULLSCAN_MAX
             ? FindSeedCandidateByFullScan(initiator, seed, view)
             : FindSeedCandidateBySample(initiator, seed, view);
}

void ApplySeed(RoleId a, RoleId b, const Seed& seed) {
  const auto mark = [&](RoleId roleId, RoleId partnerId) {
    RoleProtocol::ApplyRoleFlag(roleId, seed.FlagId, [&](msg::RoleFlagEntry& flag) {
      RoleFlagValueExtensions::Set(flag, RoleFlagKeys::PartnerRoleId, partnerId);
      RoleFlagValueExtensions::Set(flag, RoleFlagKeys::SeedId, seed.Id);
    });
  };
  mark(a, b);
  mark(b, a);
  RoleChronicleService::PushSocialChronicleBidirectional(a, b, seed.ChronicleType, seed.ChronicleVariant);
}

bool TrySeedForInitiator(const RoleBasic& initiator, const Seeds& enabled, SeedCandidatePoolCache& cache) {
  const Seeds seeds =
      Filter(enabled, [&](const Seed* seed) { return ResolveAges(*seed).Contains(initiator.yearAge()); });
  if (seeds.empty()) return false;

  for (int attempt = 0; attempt <= GlobalDefines::NPC_SOCIAL_SEED_KIND_RETRY; ++attempt) {
    const Seed& seed = **PickWeighted(seeds, GetEffectiveSeedWeight);
    if (CarriesFlagOf(initiator, seed)) continue;
    if (const RoleBasic* partner = FindSeedCandidate(initiator, seed, cache)) {
      ApplySeed(initiator.id(), partner->id(), seed);
      return true;
    }
  }
  return false;
}

}  // namespace

void NpcAnnualSocialPass::RunSeed() {
  const Seeds seeds = CollectEnabledSeeds();
  if (seeds.empty()) return;
  RoleList initiators = CollectSeedInitiators(seeds);
  GameRng::Shuffle(initiators);

  const int maxSuccess = std::clamp(CountOf(initiators) / GlobalDefines::NPC_SOCIAL_SEED_PAIR_DIVISOR, 1,
                                    GlobalDefines::NPC_SOCIAL_SEED_MAX_SUCCESS);
  const int maxAttempts = std::min(CountOf(initiators), maxSuccess * GlobalDefines::NPC_SOCIAL_SEED_ATTEMPT_FACTOR);
  SeedCandidatePoolCache cache;
  int successes = 0;
  for (int attempt = 0; attempt < maxAttempts && successes < maxSuccess; ++attempt) {
    if (TrySeedForInitiator(*initiators[attempt], seeds, cache)) ++successes;
  }
}

}  // namespace qelmara
