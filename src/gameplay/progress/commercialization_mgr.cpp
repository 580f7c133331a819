/*
 * Runs rewarded advertisements and keeps two counters, watched and claimed, whose difference is
 * the number of extra rewards still open. The offers and the public entry points lead to
 * RequestAd, which passes a success on to OnAdWatchSuccess for the reward, the count, the caller's
 * callback and perhaps an automatic save. The counters move only after Load has run, since it
 * overwrites them.
 */
#include "gameplay/progress/commercialization_mgr.h"

#include "base/rounding.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/scene_values.h"
#include "gameplay/progress/announced_reward.h"
#include "gameplay/progress/vip_manager.h"
#include "messages/progress/commercialization.h"
#include "messages/save/main.h"
#include "persistence/global_save/setting_manager.h"
#include "persistence/save_manager.h"
#include "persistence/slots/save_slot_manager.h"
#include "platform/ads/ad_engine.h"

namespace qelmara {

// The count of watched advertisements at which the next claim opens: with 2 claimed, it is 3.
int CommercializationMgr::NextAdRewardNeedWatchCount() const { return SaturatingAdd(claimedAdRewardCount_, 1); }

void CommercializationMgr::NotifyPayByWatchingAds(Action onSuccess) {
  NotifyManager::Instance().Notify("元宝不足，是否观看广告获得元宝奖励", [this, onSuccess] { WatchingAD(onSuccess); });
}

void CommercializationMgr::OfferYuanbaoForWatchingAds() {
  NotifyManager::Instance().Notify("观看一段广告即可获得元宝奖励，是否观看？", [this] { WatchingAD({}); });
}

void CommercializationMgr::RequestAd(bool grantsYuanbao, Action onSuccess, FailureCallback onFailure) {
  if (SceneValues::Current().isDebug) return OnAdWatchSuccess(grantsYuanbao, onSuccess);
  // Both callbacks share this flag, and the first to run settles the request. A repeated or later
  // call then neither pays twice nor reports a failure after a success.
  const auto settled = std::make_shared<bool>(false);
  AdEngine::Instance().ShowRewardAd(
      [=, this] {
        if (!std::exchange(*settled, true)) OnAdWatchSuccess(grantsYuanbao, onSuccess);
      },
      [=](const std::string& message) {
        if (std::exchange(*settled, true)) return;
        ShowTips(message);
        Invoke(onFailure, message);
      });
}

void CommercializationMgr::OnAdWatchSuccess(bool grantsYuanbao, const Action& onSuccess) {
  if (grantsYuanbao) GiveAnnouncedReward(GlobalDefines::观看广告即时奖励);
  // Before a load the advertisement still pays and calls back, but is not counted.
  if (loaded_) {
    adWatchCount_ = SaturatingAdd(adWatchCount_, 1);
    Publish(CommercializationEvent{CommercializationEvent::EventType::AdWatched});
  }
  Invoke(onSuccess);
  // One waiting save is enough: a second advertisement watched meanwhile is covered by it.
  if (SettingManager::Instance().AutoSaveAfterAd() && !pendingAutoSaveAfterAdRoutine_.isRunning()) {
    pendingAutoSaveAfterAdRoutine_ = StartRoutine(AutoSaveAfterAdWhenIdle());
  }
}

Routine CommercializationMgr::AutoSaveAfterAdWhenIdle() {
  co_await NextFrame();
  co_await WaitUntil([this] { return !isMainUiIdle_ || isMainUiIdle_(); });
  SaveManager& saves = SaveManager::Instance();
  // Asked again after the wait, during which the setting or the current slot may have changed.
  if (!SettingManager::Instance().AutoSaveAfterAd() || !SaveSlotManager::IsSlot(saves.curPlaySaveSlotIndex)) co_return;
  if (saves.SaveGame(saves.curPlaySaveSlotIndex, false)) ShowTips("观看广告自动存档");
}

bool CommercializationMgr::TryClaimAdReward() {
  if (!loaded_) return Refuse(VipManager::NotLoadedTip);
  if (!CanClaimAdReward()) return Refuse("观看广告进度不足");
  ++claimedAdRewardCount_;
  GiveAnnouncedReward(GlobalDefines::观看广告额外奖励);
  Publish(CommercializationEvent{CommercializationEvent::EventType::AdRewardClaimed});
  return true;
}

void CommercializationMgr::Save(msg::GameMainData& data) {
  data.mutable_commercialization_module()->set_ad_watch_count(adWatchCount_);
  data.mutable_commercialization_module()->set_claimed_ad_reward_count(claimedAdRewardCount_);
}

void CommercializationMgr::Load(msg::GameMainData& data) {
  CancelAutoSaveAfterAd();
  adWatchCount_ = std::max(0, data.commercialization_module().ad_watch_count());
  // Needs the watch count set just before. A slot with 5 claimed of 3 watched loads as 3, leaving
  // no claim until a fourth advertisement.
  claimedAdRewardCount_ = std::clamp(data.commercialization_module().claimed_ad_reward_count(), 0, adWatchCount_);
  loaded_ = true;
}

}  // namespace qelmara
