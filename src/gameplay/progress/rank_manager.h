#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/hooks.h"
#include "core/singleton.h"
#include "platform/sdk/leaderboard_sdk.h"

namespace qelmara {

// Posts the player's standing to the leaderboards at the end of every year.
class RankManager : public Singleton<RankManager>, public IGameTurn {
 public:
  // The ids of TbRankMain. Those from the rites to mathematics are the leader's six arts, in their order.
  enum CfgId {
    CfgId_WidestTerritory = 1,
    CfgId_LongestHeritage,
    CfgId_MostMembers,
    CfgId_MostClan,
    CfgId_LeaderRites,
    CfgId_LeaderMath = 10,
    CfgId_LeaderBloodline,
  };

  void GameTurnEnd() override;
  void GameTurnStart() override {}

 private:
  static std::vector<ScoreItem> BuildSubmitScores();
  // Nothing without a family, and for the leader's scores without a living leader.
  static std::optional<std::int64_t> TryGetScore(int cfgId);
};

}  // namespace qelmara
