#pragma once

#include "platform/local/local_link.h"
#include "platform/sdk/leaderboard_sdk.h"

namespace qelmara {

// Leaderboards of the accounts on this device. Each keeps its best score, and all of them count as friends.
class LocalLeaderboards : public ILeaderboardSdk {
 public:
  explicit LocalLeaderboards(LocalLink& link) : link_(link) {}

  void SetResultCallback(std::function<void(int, const std::string&)>) override {}
  void SetShareCallback(std::function<void(const std::string&)>, std::function<void(const std::string&)>) override {}
  void OpenLeaderboard(const std::string& leaderboardId, const std::string& collection) override;
  Pending<> SubmitScores(const std::vector<ScoreItem>& scores) override;
  Pending<ScorePage> LoadCurrentPlayerScore(const Query& query) override;
  Pending<ScorePage> LoadPlayerCenteredScores(const Query& query, std::optional<int> maxCount) override;

 private:
  const char* NameOf(const std::string& unionId) const;

  LocalLink& link_;
};

}  // namespace qelmara
