/*
 * Gathers the player's scores when a turn ends and submits them in batches. BuildSubmitScores
 * walks the board table and asks TryGetScore for each linked board; a board without a score is
 * left out. The upload then runs as a routine over its own list, so the turn does not wait for it.
 */
#include "gameplay/progress/rank_manager.h"

#include "base/diagnostics/log.h"
#include "config/tables/tb_rank_main.h"
#include "core/scene_values.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "platform/tap_tap_engine.h"
#include "platform/tap_tap_leaderboard_service.h"

namespace qelmara {
namespace {

// Takes the scores by value, since the routine outlives the call that starts it and a reference to
// the caller's temporary would dangle.
Routine UploadScoresAsync(std::vector<ScoreItem> scores) {
  constexpr std::size_t MaxSubmitBatch = TapTapLeaderboardService::kMostScoresInOneCall;
  // The login is checked before each batch, as it may end while the previous one is awaited. With
  // a limit of 5, 12 scores would go out as 5, 5 and 2.
  for (std::size_t first = 0; first < scores.size() && TapTapEngine::Instance().isLoggedIn(); first += MaxSubmitBatch) {
    const std::vector batch(scores.begin() + first, scores.begin() + std::min(first + MaxSubmitBatch, scores.size()));
    co_await TapTapLeaderboardService::Instance().SubmitScores(batch);
  }
}

std::int64_t CountAliveGenealogyMembers(int genealogyId) {
  // Zero stands for no genealogy; counting it would match every living role that has none.
  if (genealogyId == 0) return 0;
  return std::ranges::count(RoleManager::Instance().GetAliveRoles(), genealogyId, &RoleBasic::genealogyId);
}

std::optional<std::int64_t> TryGetLeaderScore(const Family& family, int cfgId) {
  const RoleBasic* leader = RoleManager::Instance().GetRole(family.leaderId());
  if (leader == nullptr || leader->isDead()) return std::nullopt;
  if (cfgId == RankManager::CfgId_LeaderBloodline) return leader->bloodline().bloodline_id_list_size();
  // Relies on AttrType listing the six arts in the same order as CfgId: id 5 gives 礼 itself and id
  // 7 the attribute two places after it.
  return leader->GetAttr(
      static_cast<cfg::AttrType>(cfgId - RankManager::CfgId_LeaderRites + static_cast<int>(cfg::AttrType::礼)));
}

}  // namespace

void RankManager::GameTurnEnd() {
  if (SceneValues::Current().isDebug || !TapTapEngine::Instance().isLoggedIn()) return;
  StartRoutine(UploadScoresAsync(BuildSubmitScores()));
}

std::vector<ScoreItem> RankManager::BuildSubmitScores() {
  std::vector<ScoreItem> scores;
  for (const cfg::RankMain& board : Table<cfg::TbRankMain>().DataList()) {
    if (board.TapLinkId.empty()) continue;
    if (const auto score = TryGetScore(board.Id)) scores.push_back({board.TapLinkId, *score});
  }
  return scores;
}

std::optional<std::int64_t> RankManager::TryGetScore(int cfgId) {
  Family* family = FamilyManager::Instance().myFamily();
  if (family == nullptr) return std::nullopt;
  // Covers ids 5 to 11, the bloodline included, so the switch below handles only the family's
  // scores.
  if (cfgId >= CfgId_LeaderRites && cfgId <= CfgId_LeaderBloodline) return TryGetLeaderScore(*family, cfgId);
  switch (cfgId) {
    case CfgId_WidestTerritory:
      // A family without an estate scores 0, which is still submitted.
      return family->Estate() != nullptr ? std::ssize(family->Estate()->OwnedPositions()) : 0;
    case CfgId_LongestHeritage:
      return CurrentTurn();
    case CfgId_MostMembers:
      return family->GetAliveRoleCount();
    case CfgId_MostClan:
      return CountAliveGenealogyMembers(family->officialGenealogyId());
    default:
      LogWarning("[RankManager] unknown TbRankMain id={}", cfgId);
      return std::nullopt;
  }
}

}  // namespace qelmara
