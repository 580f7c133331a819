#include "platform/tap_tap_leaderboard_service.h"

#include "base/diagnostics/log.h"
#include "core/scene_values.h"
#include "platform/tap_tap_engine.h"

namespace qelmara {

template <typename T>
using Answer = TapTapLeaderboardService::Answer<T>;

void TapTapLeaderboardService::Initialize() {
  if (isInitialized_ || sdk_ == nullptr) return;
  sdk_->SetResultCallback([this](int code, const std::string& message) {
    LogInfo("[TapTapLeaderboard] callback code={}, message={}", code, message);
    if (code == ErrorNotLoggedIn) LogWarning("[TapTapLeaderboard] not logged in, start Tap login");
    Report(code, message);
  });
  if (SceneValues::Current().enableShareCallback) SetupShareCallback();
  isInitialized_ = true;
  LogInfo("[TapTapLeaderboard] initialized");
}

void TapTapLeaderboardService::Shutdown() {
  if (!std::exchange(isInitialized_, false)) return;
  sdk_->SetResultCallback({});
  sdk_->SetShareCallback({}, {});
  LogInfo("[TapTapLeaderboard] shutdown");
}

void TapTapLeaderboardService::SetupShareCallback() {
  sdk_->SetShareCallback(
      [this](const std::string& localPath) {
        LogInfo("[TapTapLeaderboard] share saved: {}", localPath);
        onShareSuccess.Emit(localPath);
      },
      [this](const std::string& failure) {
        LogError("[TapTapLeaderboard] share failed: {}", failure);
        onShareFailed.Emit(failure);
      });
}

void TapTapLeaderboardService::Report(int code, const std::string& message) {
  onLeaderboardResult.Emit(code, message);
  if (code == ErrorNotLoggedIn) TapTapEngine::Instance().StartLogin();
}

bool TapTapLeaderboardService::EnsureLoggedIn() {
  if (sdk_ != nullptr && TapTapEngine::Instance().isLoggedIn()) {
    Initialize();
    return true;
  }
  LogWarning("[TapTapLeaderboard] user not logged in");
  Report(ErrorNotLoggedIn, "user not logged in");
  return false;
}

std::optional<ILeaderboardSdk::Query> TapTapLeaderboardService::Prepare(bool friendsOnly,
                                                                        const std::string& leaderboardId,
                                                                        const std::string& periodToken) {
  const std::string& id = leaderboardId.empty() ? SceneValues::Current().defaultLeaderboardId : leaderboardId;
  if (id.empty()) LogError("[TapTapLeaderboard] leaderboardId is empty, please set DefaultLeaderboardId");
  if (id.empty() || !EnsureLoggedIn()) return std::nullopt;
  return ILeaderboardSdk::Query{id, friendsOnly ? CollectionFriends : CollectionPublic, periodToken};
}

template <typename T>
Answer<T> TapTapLeaderboardService::Call(const char* name, std::function<Pending<T>()> request,
                                         std::function<void(const T&)> onSuccess) {
  return Answer<T>::Run([=, this](Answer<T> answer) -> Routine {
    try {
      T response = co_await request();
      Invoke(onSuccess, response);
      answer.Resolve(std::move(response));
    } catch (const PlatformError& error) {
      LogError("[TapTapLeaderboard] {} failed, code={}, message={}", name, error.code(), error.what());
      Report(error.code(), error.what());
    } catch (const std::exception& error) {
      LogError("[TapTapLeaderboard] {} failed: {}", name, error.what());
    }
    answer.Resolve(std::nullopt);
  });
}

void TapTapLeaderboardService::OpenLeaderboard(bool friendsOnly, const std::string& leaderboardId) {
  if (const auto query = Prepare(friendsOnly, leaderboardId))
    sdk_->OpenLeaderboard(query->leaderboardId, query->collection);
}

Answer<std::monostate> TapTapLeaderboardService::SubmitScores(const std::vector<ScoreItem>& scores) {
  if (scores.empty()) {
    LogWarning("[TapTapLeaderboard] scores is empty");
  } else if (scores.size() > kMostScoresInOneCall) {
    LogError("[TapTapLeaderboard] SubmitScores supports at most 5 items per call");
  } else if (EnsureLoggedIn()) {
    return Call<std::monostate>(
        "SubmitScores", [=, this] { return sdk_->SubmitScores(scores); },
        [](std::monostate) { LogInfo("[TapTapLeaderboard] SubmitScores success"); });
  }
  return Answer<std::monostate>::Ready();
}

Answer<ScorePage> TapTapLeaderboardService::LoadCurrentPlayerScore(bool friendsOnly, const std::string& leaderboardId,
                                                                   const std::string& periodToken) {
  const auto query = Prepare(friendsOnly, leaderboardId, periodToken);
  if (!query) return Answer<ScorePage>::Ready();
  return Call<ScorePage>("LoadCurrentPlayerScore", [=, this] { return sdk_->LoadCurrentPlayerScore(*query); });
}

}  // namespace qelmara
