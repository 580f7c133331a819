#pragma once

#include <functional>
#include <string>

#include "base/routines/routine.h"
#include "base/signal.h"
#include "core/hooks.h"
#include "core/singleton.h"

namespace qelmara {

struct CommercializationEvent {
  enum class EventType { Changed, AdWatched, AdRewardClaimed };

  EventType eventType;
};

// Turns watched advertisements into yuanbao. Each also earns one claim of a small extra reward.
class CommercializationMgr : public Singleton<CommercializationMgr>, public ISave {
 public:
  using FailureCallback = std::function<void(const std::string& message)>;

  // The save after an advertisement waits for this. Without it the screen counts as idle.
  void SetIsMainUiIdle(std::function<bool()> isIdle) { isMainUiIdle_ = std::move(isIdle); }

  int NextAdRewardNeedWatchCount() const;
  bool CanClaimAdReward() const { return loaded_ && claimedAdRewardCount_ < adWatchCount_; }

  // Offers an advertisement for yuanbao when a price in yuanbao was not met.
  void NotifyPayByWatchingAds(Action onSuccess = {});
  // The same offer, asked for by the player, so it speaks of no shortage.
  void OfferYuanbaoForWatchingAds();
  // For features that take an advertisement as their price.
  void WatchingADWithoutYuanbao(Action onSuccess = {}, FailureCallback onFailure = {}) {
    RequestAd(false, std::move(onSuccess), std::move(onFailure));
  }
  // A refusal shows its tip.
  bool TryClaimAdReward();

  // The waiting save belongs to the game that is being left.
  void CancelAutoSaveAfterAd() { pendingAutoSaveAfterAdRoutine_.Stop(); }

  void Save(msg::GameMainData& data) override;
  void Load(msg::GameMainData& data) override;

 private:
  void WatchingAD(Action onSuccess = {}) { RequestAd(true, std::move(onSuccess), {}); }
  void RequestAd(bool grantsYuanbao, Action onSuccess, FailureCallback onFailure);
  void OnAdWatchSuccess(bool grantsYuanbao, const Action& onSuccess);
  Routine AutoSaveAfterAdWhenIdle();

  bool loaded_ = false;
  int adWatchCount_ = 0;
  int claimedAdRewardCount_ = 0;
  std::function<bool()> isMainUiIdle_;
  RoutineHandle pendingAutoSaveAfterAdRoutine_;
};

}  // namespace qelmara
