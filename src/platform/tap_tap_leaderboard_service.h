#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/signal.h"
#include "core/singleton.h"
#include "platform/sdk/leaderboard_sdk.h"

namespace qelmara {

// The platform's leaderboards, behind the login. No call fails: a refusal is logged and answers with nothing.
// An empty leaderboard id means the default one of the settings.
class TapTapLeaderboardService : public Singleton<TapTapLeaderboardService> {
 public:
  static constexpr char CollectionPublic[] = "public";
  static constexpr char CollectionFriends[] = "friends";
  static constexpr int ErrorNotLoggedIn = 500102;
  static constexpr std::size_t kMostScoresInOneCall = 5;

  template <typename T>
  using Answer = Pending<std::optional<T>>;

  void SetSdk(ILeaderboardSdk* sdk) { sdk_ = sdk; }
  void Initialize();
  void Shutdown();

  void OpenLeaderboard(bool friendsOnly, const std::string& leaderboardId);

  Answer<std::monostate> SubmitScores(const std::vector<ScoreItem>& scores);
  Answer<ScorePage> LoadCurrentPlayerScore(bool friendsOnly, const std::string& leaderboardId,
                                           const std::string& periodToken = {});

  Signal<int, const std::string&> onLeaderboardResult;
  Signal<const std::string&> onShareSuccess;
  Signal<const std::string&> onShareFailed;

 private:
  // Nothing when there is no id or no login.
  std::optional<ILeaderboardSdk::Query> Prepare(bool friendsOnly, const std::string& leaderboardId,
                                                const std::string& periodToken = {});
  bool EnsureLoggedIn();
  void SetupShareCallback();
  void Report(int code, const std::string& message);
  template <typename T>
  Answer<T> Call(const char* name, std::function<Pending<T>()> request, std::function<void(const T&)> onSuccess = {});

  ILeaderboardSdk* sdk_ = nullptr;
  bool isInitialized_ = false;
};

}  // namespace qelmara
