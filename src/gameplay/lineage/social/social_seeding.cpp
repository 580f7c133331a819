/*
 * Makes people of fitting families and ages meet, and marks both with a flag naming the other. One
 * run shuffles the possible initiators and gives them turns until a quota of pairs or of turns is
 * used up. In a turn a seed is drawn by weight, a rough pool is gathered by family, age and sex,
 * and the pair checks are run on all of it or on a few random picks. The cache keeps what it has
 * read of people for the whole run, so it must be told when a new pair is marked.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/ranges.h"
#include "config/tables/tb_npc_social_seed.h"
#include "core/global_defines.h"
#include "core/random/pick_weighted.h"
#include "gameplay/branches/shrine/family_enshrine_defines.h"
#include "gameplay/branches/shrine/family_enshrine_protocol.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/lineage/chronicle/role_chronicle_service.h"
#include "gameplay/lineage/genealogy_rules.h"
#include "gameplay/lineage/social/npc_annual_social_pass.h"
#include "gameplay/lineage/social/seed_candidate_pool_cache.h"
#include "gameplay/lineage/social/seed_rough_pool_view.h"
#include "gameplay/roles/flags/role_flag_component.h"
#include "gameplay/roles/flags/role_flag_values.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {
namespace {

using Seed = cfg::NpcSocialSeed;
using Seeds = std::vector<const Seed*>;

// The one seed whose weight an active enshrinement special can replace.
constexpr int kMoonlitWhispersSeedId = 4;

// Anything below 1 counts as not set, so a row cannot ask for 0.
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
    // Judged by the row's own weight: at 0 a seed stays out even while the special would give it
    // another.
    if (seed.Enabled && seed.Weight > 0) seeds.push_back(&seed);
  }
  return seeds;
}

RoleList CollectSeedInitiators(const Seeds& seeds) {
  YearAgeRange span = ResolveAges(*seeds.front());
  for (const Seed* seed : seeds) {
    const YearAgeRange ages = ResolveAges(*seed);
    // A rough bound: seeds for 10 to 15 and 30 to 40 let in a person of 20, whom
    // `TrySeedForInitiator` then turns away at the cost of a turn.
    span = {std::min(span.min, ages.min), std::max(span.max, ages.max)};
  }
  return Filter(RoleManager::Instance().GetAliveRoles(),
                [&](const RoleBasic* role) { return role->familyId() != 0 && span.Contains(role->yearAge()); });
}

// Each once, in the order first met. A short list, searched rather than hashed.
void BuildCandidateFamilyIds(FamilyId familyId, const Seed& seed, std::vector<FamilyId>& ids) {
  ids.clear();
  if (seed.PoolSameFamily) ids.push_back(familyId);
  if (seed.PoolNeighborFamily) {
    const auto& nearbyFamilies = FamilyManager::Instance().GetNearbyFamilies(familyId);
    ids.reserve(ids.size() + nearbyFamilies.size());
    for (const FamilyId nearby : nearbyFamilies) {
      // A family listed twice would give its members a double chance.
      if (!Contains(ids, nearby)) ids.push_back(nearby);
    }
  }
}

// What one initiator's search keeps from one seed and one initiator to the next, so that it is not allocated for each.
struct Scratch {
  Seeds seeds;
  std::vector<FamilyId> familyIds;
  SeedRoughPoolView view;
  std::vector<RoleId> bonded;
  std::vector<int> legal;
};

// The initiator's side of the pair checks, read once for all the candidates it meets.
class Initiator {
 public:
  // Nothing writes the initiator's bonds while its candidates are checked, so its lists are read once.
  Initiator(const RoleBasic& role, SeedCandidatePoolCache& cache)
      : role(role),
        id(role.id()),
        isMale(role.isMale()),
        place(cache.PlaceOf(role)),
        childhoodFriends(role.childhoodFriendIdList()),
        jinLans(role.jinLanIdList()),
        friends(role.friendIdList()),
        enemies(role.enemyIdList()),
        secretLovers(role.secretLoverIdList()) {}

  RoleId CurMarryId() {
    if (!curMarryId_) curMarryId_ = role.curMarryId();
    return *curMarryId_;
  }
  std::span<const RoleId> Ancestors() {
    if (ancestorCount_ < 0) {
      const std::span<const RoleId> ancestors = GenealogyRules::CloseKinAncestors(role);
      ancestorCount_ = static_cast<int>(ancestors.size());
      std::ranges::copy(ancestors, ancestors_.begin());
    }
    return std::span(ancestors_).first(static_cast<std::size_t>(ancestorCount_));
  }

  const RoleBasic& role;
  const RoleId id;
  const bool isMale;
  const std::optional<int> place;
  const std::span<const RoleId> childhoodFriends;
  const std::span<const RoleId> jinLans;
  const std::span<const RoleId> friends;
  const std::span<const RoleId> enemies;
  const std::span<const RoleId> secretLovers;

 private:
  std::optional<RoleId> curMarryId_;
  // A copy, since the close-kin cache may build the list again while the candidates are checked; -1 until asked.
  std::array<RoleId, GenealogyRules::MaxCloseKinAncestors> ancestors_{};
  int ancestorCount_ = -1;
};

// Everyone else of a fitting family, age and sex.
void BuildRoughPool(Initiator& initiator, const Seed& seed, SeedCandidatePoolCache& cache, Scratch& scratch) {
  const YearAgeRange ages = ResolveAges(seed);
  const int gap = OrDefault(seed.MaxAgeDiff, GlobalDefines::NPC_SOCIAL_MAX_AGE_DIFF);
  const int age = initiator.role.yearAge();
  // Both bounds must hold: with seed ages 16 to 40 and a gap of 10, a person of 20 looks among
  // those of 16 to 30.
  const YearAgeRange window{std::max(ages.min, age - gap), std::min(ages.max, age + gap)};
  const auto isMale = seed.RequireOppositeSex ? std::optional(!initiator.isMale) : std::nullopt;

  const FamilyId ownFamilyId = initiator.role.familyId();
  BuildCandidateFamilyIds(ownFamilyId, seed, scratch.familyIds);
  scratch.view.Clear();
  for (const FamilyId familyId : scratch.familyIds) {
    // The initiator can stand in the own family's pool alone, so the place is left out there; -1
    // leaves out nobody.
    scratch.view.Add(cache.GetFamilyPool(familyId, window, isMale),
                     familyId == ownFamilyId ? initiator.place.value_or(-1) : -1);
  }
}

// The initiator's bonds that the seed forbids a pair with, gathered once for all the candidates of the search.
void CollectBonded(const Initiator& a, const Seed& seed, std::vector<RoleId>& bonded) {
  // These two bonds bar a pair under every seed; the others do so when the seed's switches say.
  bonded.assign(a.childhoodFriends.begin(), a.childhoodFriends.end());
  bonded.insert(bonded.end(), a.jinLans.begin(), a.jinLans.end());
  if (seed.ForbidIfAlreadyFriend) bonded.insert(bonded.end(), a.friends.begin(), a.friends.end());
  if (seed.ForbidIfAlreadyEnemy) bonded.insert(bonded.end(), a.enemies.begin(), a.enemies.end());
  if (seed.ForbidIfAlreadySecretLover) bonded.insert(bonded.end(), a.secretLovers.begin(), a.secretLovers.end());
}

// One seed's checks of one initiator's candidates, with what they read of the initiator and the seed once.
struct PairCheck {
  // Not const, because the initiator fills in marriage and ancestors on first use.
  Initiator& a;
  const Seed& seed;
  // Borrowed from the scratch list, which must not change while the check is in use.
  std::span<const RoleId> bonded;
  std::uint8_t flagBit;
};

// What the rough pool has not already settled: the conditions of the social pair rules and the bonds, on what the cache
// noted of the candidate.
bool CanSeedPair(const PairCheck& check, int place, SeedCandidatePoolCache& cache) {
  Initiator& a = check.a;
  const Seed& seed = check.seed;
  // Together with the same test of the initiator, this keeps a person from waiting on two partners
  // under one flag.
  if (cache.CarriesFlag(place, seed.FlagId, check.flagBit)) return false;
  const RoleId b = cache.candidate(place).id;
  const bool bIsMale = cache.candidate(place).isMale;
  if (!check.bonded.empty() && std::ranges::find(check.bonded, b) != check.bonded.end()) return false;
  if (seed.RequireOppositeSex && a.isMale == bIsMale) return false;
  if (seed.ForbidCloseKin) {
    if (a.id == b) return false;
    const std::span<const RoleId> ancestorsOfA = a.Ancestors();
    // As each list counts the person too, one shared id covers parent and child as well as
    // siblings: with a common father F, both lists hold F.
    if (std::ranges::find_first_of(ancestorsOfA, cache.AncestorsOf(place)) != ancestorsOfA.end()) return false;
  }
  return !seed.ForbidIfPrimarySpouse || a.CurMarryId() != b;
}

std::optional<int> FindSeedCandidateByFullScan(const PairCheck& check, const SeedRoughPoolView& view,
                                               SeedCandidatePoolCache& cache, std::vector<int>& legal) {
  // Finds a partner whenever the pool holds one, at the cost of checking everyone.
  legal.clear();
  view.ForEach([&](int place) {
    if (CanSeedPair(check, place, cache)) legal.push_back(place);
  });
  if (legal.empty()) return std::nullopt;
  return GameRng::Pick(legal);
}

std::optional<int> FindSeedCandidateBySample(const PairCheck& check, const SeedRoughPoolView& view,
                                             SeedCandidatePoolCache& cache) {
  for (int sample = 0; sample < GlobalDefines::NPC_SOCIAL_SEED_SAMPLE_K; ++sample) {
    // Draws may repeat, so a large pool with few fitting people can yield none. The view must not
    // be empty, which its size above the scan limit sees to.
    const int place = view[GameRng::Range(0, view.Count() - 1)];
    if (CanSeedPair(check, place, cache)) return place;
  }
  return std::nullopt;
}

std::optional<int> FindSeedCandidate(Initiator& initiator, const Seed& seed, SeedCandidatePoolCache& cache,
                                     Scratch& scratch) {
  BuildRoughPool(initiator, seed, cache, scratch);
  CollectBonded(initiator, seed, scratch.bonded);
  // Built once the bonds are complete, since its span would dangle if the list grew later.
  const PairCheck check{initiator, seed, scratch.bonded, cache.FlagBit(seed.FlagId)};
  return scratch.view.Count() <= GlobalDefines::NPC_SOCIAL_SEED_FULLSCAN_MAX
             ? FindSeedCandidateByFullScan(check, scratch.view, cache, scratch.legal)
             : FindSeedCandidateBySample(check, scratch.view, cache);
}

// Both get the same flag and seed id, with the other as partner; `CollectActiveSeeds` reads these
// values back in a later year.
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

bool TrySeedForInitiator(const RoleBasic& role, const Seeds& enabled, SeedCandidatePoolCache& cache, Scratch& scratch) {
  Seeds& seeds = scratch.seeds;
  seeds.clear();
  for (const Seed* seed : enabled) {
    if (ResolveAges(*seed).Contains(role.yearAge())) seeds.push_back(seed);
  }
  // The pick below is dereferenced without a test, so an empty list must stop here.
  if (seeds.empty()) return false;

  Initiator initiator(role, cache);
  // The first draw comes on top of the retries: 2 retries make 3 draws. A draw may repeat an
  // earlier seed, and one whose flag the person already carries is used up as well.
  for (int attempt = 0; attempt <= GlobalDefines::NPC_SOCIAL_SEED_KIND_RETRY; ++attempt) {
    const Seed& seed = **PickWeighted(seeds, GetEffectiveSeedWeight);
    if (CarriesFlagOf(role, seed)) continue;
    if (const std::optional<int> partner = FindSeedCandidate(initiator, seed, cache, scratch)) {
      ApplySeed(initiator.id, cache.candidate(*partner).id, seed);
      // The checks may have noted both as free of the flag; kept, these notes would let a later
      // initiator choose one of them again under it.
      cache.ForgetFlagsOf(*partner);
      if (initiator.place) cache.ForgetFlagsOf(*initiator.place);
      return true;
    }
  }
  return false;
}

}  // namespace

void NpcAnnualSocialPass::RunSeed() {
  const Seeds seeds = CollectEnabledSeeds();
  // `CollectSeedInitiators` reads the first seed, so there must be one.
  if (seeds.empty()) return;
  RoleList initiators = CollectSeedInitiators(seeds);
  // Turns are given from the front, so without this the registry's order would decide who gets
  // one.
  GameRng::Shuffle(initiators);

  // With a divisor of 20, 90 initiators allow 4 pairs if the cap permits, and 10 still allow 1
  // because of the lower bound.
  const int maxSuccess = std::clamp(CountOf(initiators) / GlobalDefines::NPC_SOCIAL_SEED_PAIR_DIVISOR, 1,
                                    GlobalDefines::NPC_SOCIAL_SEED_MAX_SUCCESS);
  // Nobody gets a second turn. With a factor of 5, 4 pairs allow 20 turns; without initiators the
  // count is 0 and the loop does not run.
  const int maxAttempts = std::min(CountOf(initiators), maxSuccess * GlobalDefines::NPC_SOCIAL_SEED_ATTEMPT_FACTOR);
  SeedCandidatePoolCache cache;
  Scratch scratch;
  scratch.seeds.reserve(seeds.size());
  int successes = 0;
  // Someone chosen as a partner earlier can still have a turn, for a seed of another flag.
  for (int attempt = 0; attempt < maxAttempts && successes < maxSuccess; ++attempt) {
    if (TrySeedForInitiator(*initiators[attempt], seeds, cache, scratch)) ++successes;
  }
}

}  // namespace qelmara
