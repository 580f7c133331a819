#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/routines/pending.h"

namespace qelmara {

struct ScoreItem {
  std::string leaderboardId;
  std::int64_t score = 0;
};

struct RankedScore {
  std::string unionId;
  int rank = 0;
  std::int64_t score = 0;
};

struct ScorePage {
  std::vector<RankedScore> scores;
  std::string nextPageToken;
};

// The game platform's leaderboards. A refusal is a PlatformError.
class ILeaderboardSdk {
 public:
  struct Query {
    std::string leaderboardId;
    std::string collection;
    std::string periodToken;
  };

  virtual ~ILeaderboardSdk() = default;

  // An empty callback unregisters.
  virtual void SetResultCallback(std::function<void(int code, const std::string& message)> callback) = 0;
  virtual void SetShareCallback(std::function<void(const std::string& localPath)> onSuccess,
                                std::function<void(const std::string& failure)> onFailed) = 0;

  virtual void OpenLeaderboard(const std::string& leaderboardId, const std::string& collection) = 0;

  virtual Pending<> SubmitScores(const std::vector<ScoreItem>& scores) = 0;
  // The page is empty when the player has no score.
  virtual Pending<ScorePage> LoadCurrentPlayerScore(const Query& query) = 0;
  virtual Pending<ScorePage> LoadPlayerCenteredScores(const Query& query, std::optional<int> maxCount) = 0;
};

}  // namespace qelmara
