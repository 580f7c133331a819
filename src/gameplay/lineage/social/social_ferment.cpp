/*
 * Settles what becomes of pairs who were flagged for each other in an earlier year. It first
 * gathers the pairs from the flags of the living, then draws one weighted outcome for each, checks
 * that the outcome allows the pair, and applies it. The flags are cleared when either person is no
 * longer alive or when an applied outcome says so; otherwise the pair stays flagged for a later
 * run. The sorted outcome rows are shared by the pairs of one run.
 */
#include <algorithm>
#include <deque>
#include <set>
#include <tuple>

#include "base/ranges.h"
#include "config/tables/tb_npc_social_ferment.h"
#include "config/tables/tb_npc_social_seed.h"
#include "core/global_defines.h"
#include "core/random/pick_weighted.h"
#include "gameplay/lineage/chronicle/role_chronicle_service.h"
#include "gameplay/lineage/social/npc_annual_social_pass.h"
#include "gameplay/lineage/social/social_pair_rules.h"
#include "gameplay/roles/flags/role_flag_component.h"
#include "gameplay/roles/flags/role_flag_values.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"

namespace qelmara {
namespace {

using Outcome = cfg::NpcSocialFermentOutcome;

// Outcome rows under this id serve seeds that have none of their own.
constexpr int kAnySeed = 0;

// A pair who met in an earlier year.
struct ActiveSeed {
  RoleId RoleIdA;
  RoleId RoleIdB;
  int FlagId;
  int SeedId;
  cfg::NpcSocialTrack Track;
};

cfg::NpcSocialTrack ResolveTrack(int seedId, int flagId) {
  if (const auto* seed = Table<cfg::TbNpcSocialSeed>().GetOrDefault(seedId)) return seed->Track;
  // For a seed that the table does not hold, the flag tells the track.
  return flagId == GlobalDefines::角色Flag_嫌隙机缘 ? cfg::NpcSocialTrack::嫌隙 : cfg::NpcSocialTrack::情谊;
}

// A pair that both people carry counts once.
std::vector<ActiveSeed> CollectActiveSeeds() {
  const RoleManager& roles = RoleManager::Instance();
  std::vector<ActiveSeed> seeds;
  std::set<std::tuple<RoleId, RoleId, int>> seen;
  for (const RoleBasic* role : roles.GetAliveRoles()) {
    for (const int flagId : {GlobalDefines::角色Flag_情谊机缘, GlobalDefines::角色Flag_嫌隙机缘}) {
      const msg::RoleFlagEntry* flag = roles.roleFlagComponent().GetActiveFlag(role, flagId);
      if (flag == nullptr) continue;
      const RoleId partnerId = RoleFlagValueExtensions::GetI64(flag, RoleFlagKeys::PartnerRoleId);
      // A flag that names nobody, or its own bearer, makes no pair and is left in place.
      if (partnerId == 0 || partnerId == role->id()) continue;
      // The smaller id goes first, so persons 7 and 3 give (3, 7) from either side. With the flag
      // in the key, a pair may still come up once for each kind of flag.
      if (!seen.emplace(std::min(role->id(), partnerId), std::max(role->id(), partnerId), flagId).second) continue;
      const int seedId = RoleFlagValueExtensions::GetI32(flag, RoleFlagKeys::SeedId);
      seeds.push_back({role->id(), partnerId, flagId, seedId, ResolveTrack(seedId, flagId)});
    }
  }
  return seeds;
}

using Rows = std::vector<const cfg::NpcSocialFerment*>;

Rows FilterEnabledFerment(int seedId, cfg::NpcSocialTrack track) {
  return Filter(Table<cfg::TbNpcSocialFerment>().GetDataListByseed_id(seedId),
                [&](const auto* row) { return row->Enabled && row->Track == track && row->Weight > 0; });
}

// The outcomes open to each kind of seed and track, sorted out once a year for all the pairs of that kind: the table
// does not change while the pairs ferment.
class OutcomeRows {
 public:
  const Rows& Of(int seedId, cfg::NpcSocialTrack track) {
    const auto found =
        std::ranges::find_if(kinds_, [&](const Kind& kind) { return kind.seedId == seedId && kind.track == track; });
    if (found != kinds_.end()) return found->rows;
    Rows rows = FilterEnabledFerment(seedId, track);
    // The general rows replace missing ones and are not mixed with a seed's own. An empty result
    // is kept too, so it is not sought again.
    if (rows.empty()) rows = FilterEnabledFerment(kAnySeed, track);
    kinds_.push_back({seedId, track, std::move(rows)});
    return kinds_.back().rows;
  }

 private:
  struct Kind {
    int seedId;
    cfg::NpcSocialTrack track;
    Rows rows;
  };
  std::deque<Kind> kinds_;  // Which keeps each where it was made, as the rows are lent out.
};

const cfg::NpcSocialFerment* PickFermentOutcome(int seedId, cfg::NpcSocialTrack track, OutcomeRows& outcomes) {
  const Rows& rows = outcomes.Of(seedId, track);
  const auto* picked = PickWeighted(rows, [](const auto* row) { return row->Weight; });
  return picked != nullptr ? *picked : nullptr;
}

// False when nothing came of it, and the pair waits for another year.
bool ApplyOutcome(const RoleBasic& a, const RoleBasic& b, const cfg::NpcSocialFerment& row) {
  // A true result lets the row's `ClearFlag` end the seed; a false one keeps the flags whatever
  // the row says.
  switch (row.Outcome) {
    case Outcome::无事:
      return false;
    case Outcome::结发小:
      // Their ages are tested now, not when they met, and the binding can still decline.
      return RoleProtocol::IsChildhoodFriendAgeEligible(&a) && RoleProtocol::IsChildhoodFriendAgeEligible(&b) &&
             RoleProtocol::BindChildhoodFriend(a.id(), b.id());
    case Outcome::结友:
      RoleProtocol::BindFriend(a.id(), b.id());
      break;
    case Outcome::暗侣:
      RoleProtocol::BindSecretLover(a.id(), b.id());
      break;
    case Outcome::结仇:
      RoleProtocol::BindEnemy(a.id(), b.id());
      break;
    case Outcome::结金兰:
      RoleProtocol::BindJinLan(a.id(), b.id());
      break;
    case Outcome::升温:
    case Outcome::消散:
      // Neither makes a bond here: at most they write to the chronicle, yet they count as an
      // outcome applied.
      if (row.WriteMidChronicle) {
        RoleChronicleService::PushSocialChronicleBidirectional(a.id(), b.id(), row.MidChronicleType,
                                                               row.MidChronicleVariant);
      }
      break;
  }
  return true;
}

void ClearSeedFlags(const ActiveSeed& seed) {
  RoleProtocol::RemoveRoleFlag(seed.RoleIdA, seed.FlagId);
  RoleProtocol::RemoveRoleFlag(seed.RoleIdB, seed.FlagId);
}

void TryFermentPair(const ActiveSeed& seed, OutcomeRows& outcomes) {
  const RoleBasic* a = RoleManager::Instance().GetAliveRole(seed.RoleIdA);
  const RoleBasic* b = RoleManager::Instance().GetAliveRole(seed.RoleIdB);
  // Cleared without drawing an outcome, so that the survivor is free for a new seed of this flag.
  if (a == nullptr || b == nullptr) return ClearSeedFlags(seed);

  const cfg::NpcSocialFerment* row = PickFermentOutcome(seed.SeedId, seed.Track, outcomes);
  // A refused outcome is not drawn again; the pair keeps its flags.
  if (row == nullptr || !SocialPairRules::Of(*row).Allow(*a, *b)) return;
  if (ApplyOutcome(*a, *b, *row) && row->ClearFlag) ClearSeedFlags(seed);
}

}  // namespace

void NpcAnnualSocialPass::RunFerment() {
  OutcomeRows outcomes;
  // The list is complete before the first pair is settled, so removing flags does not disturb the
  // gathering.
  for (const ActiveSeed& seed : CollectActiveSeeds()) TryFermentPair(seed, outcomes);
}

}  // namespace qelmara
