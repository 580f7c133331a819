/*
 * Tracks a VIP level, the yuanbao spent and the time online within the level. Update adds time
 * each frame, rewards are claimed one by one in table order, and TryUpgrade moves on once all are
 * claimed and enough is spent. Until Load has run, time and spending are not counted and claims
 * are refused. Changes go out through PublishChanged, which also keeps the flag that Update
 * compares against.
 */
#include "gameplay/progress/vip_manager.h"

#include "base/ranges.h"
#include "base/rounding.h"
#include "base/routines/frame_clock.h"
#include "config/tables/tb_vip_level.h"
#include "config/tables/tb_vip_online_reward.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/notify/notify_manager.h"
#include "core/text/emoji_helper.h"
#include "gameplay/progress/announced_reward.h"
#include "messages/progress/vip.h"
#include "messages/save/main.h"

namespace qelmara {
namespace {

constexpr double kSecondsPerMinute = 60;

const std::vector<cfg::VipOnlineReward>& OnlineRewards() { return Table<cfg::TbVipOnlineReward>().DataList(); }

}  // namespace

int VipManager::StageOnlineSeconds() const { return FloorToInt(stageOnlineSeconds_); }

const cfg::VipLevel* VipManager::CurrentLevelCfg() const { return Table<cfg::TbVipLevel>().GetOrDefault(level_); }

// A level missing from the table counts as the last, as does one that asks for less than 1.
bool VipManager::IsMaxLevel() const { return CurrentLevelCfg() == nullptr || CurrentLevelCfg()->NeedConsumeTotal < 1; }

int VipManager::GetRemainConsumeToUpgrade() const {
  if (IsMaxLevel()) return 0;
  // The subtraction is done in 64 bits, as the loaded total is not checked and a negative one
  // could overflow an int. A need of 1000 with 300 spent leaves 700; with 1500 spent, 0.
  return std::max(0, SaturateToInt(std::int64_t{CurrentLevelCfg()->NeedConsumeTotal} - totalYuanbaoConsumed_));
}

const cfg::VipOnlineReward* VipManager::GetNextOnlineRewardCfg() const {
  // The number claimed doubles as the index of the next reward, so it must stay between 0 and the
  // table's size.
  return claimedOnlineRewardCount_ < CountOf(OnlineRewards()) ? &OnlineRewards()[claimedOnlineRewardCount_] : nullptr;
}

double VipManager::SecondsUntilNextReward() const {
  const cfg::VipOnlineReward* next = GetNextOnlineRewardCfg();
  // Negative once the time has passed. It is 0 when no reward is left too, so CanClaimOnlineReward
  // tests for null as well.
  return next != nullptr ? next->NeedMinutes * kSecondsPerMinute - stageOnlineSeconds_ : 0;
}

int VipManager::GetMinutesUntilNextOnlineReward() const {
  // Rounded up so that a remaining 30 seconds reads as 1 minute, not 0.
  return std::max(0, CeilToInt(SecondsUntilNextReward() / kSecondsPerMinute));
}

bool VipManager::TryClaimOnlineReward() {
  if (!loaded_) return Refuse(NotLoadedTip);
  const cfg::VipOnlineReward* next = GetNextOnlineRewardCfg();
  if (next == nullptr) return Refuse("该等级奖励已全部领取");
  if (!CanClaimOnlineReward())
    return Refuse(fmt::format("在线时长不足，再过 {} 分钟可领取", GetMinutesUntilNextOnlineReward()));

  // The online time is not reduced, so NeedMinutes counts from the start of the level: after a
  // reward at 5 minutes, one at 10 needs 5 more.
  ++claimedOnlineRewardCount_;
  GiveAnnouncedReward(next->Reward);
  PublishChanged(VipEvent::EventType::OnlineRewardClaimed);
  return true;
}

bool VipManager::TryUpgrade() {
  if (!loaded_) return Refuse(NotLoadedTip);
  if (IsMaxLevel()) return Refuse("已达最高 VIP 等级");
  if (!AreAllOnlineRewardsClaimed()) return Refuse("请先领取完本等级在线奖励");
  if (const int remaining = GetRemainConsumeToUpgrade(); remaining >= 1) {
    return Refuse(
        fmt::format("还需再消耗 {} {} 才能升级", remaining, EmojiHelper::GetEmoji(GlobalDefines::item_元宝_ID)));
  }

  ++level_;
  // Time and claims start again with each level, while the spent total runs on and is compared
  // with the next level's total need.
  stageOnlineSeconds_ = 0;
  claimedOnlineRewardCount_ = 0;
  const cfg::VipLevel* reached = CurrentLevelCfg();
  ShowTips("VIP 等级提升为：" +
           (reached != nullptr && !reached->Name.empty() ? reached->Name : std::to_string(level_)));
  PublishChanged(VipEvent::EventType::LevelUp);
  return true;
}

void VipManager::AddYuanbaoConsumed(int count) {
  if (count <= 0 || !loaded_) return;
  totalYuanbaoConsumed_ = SaturatingAdd(totalYuanbaoConsumed_, count);
  PublishChanged(VipEvent::EventType::Changed);
}

void VipManager::Update() {
  if (!loaded_) return;
  stageOnlineSeconds_ += FrameClock::unscaledDeltaTime();
  // Publishes only when a reward becomes claimable or stops being so, not every frame.
  if (CanClaimOnlineReward() != lastCanClaimOnlineReward_) PublishChanged(VipEvent::EventType::Changed);
}

void VipManager::PublishChanged(VipEvent::EventType type) {
  // Refreshed before publishing, or the next Update would report the same change again.
  lastCanClaimOnlineReward_ = CanClaimOnlineReward();
  Publish(VipEvent{type});
}

void VipManager::Save(msg::GameMainData& data) {
  msg::VipModule& section = *data.mutable_vip_module();
  section.set_level(level_);
  section.set_total_yuanbao_consumed(totalYuanbaoConsumed_);
  // Whole seconds only: 90.7 is saved as 90.
  section.set_stage_online_seconds(StageOnlineSeconds());
  section.set_claimed_online_reward_count(claimedOnlineRewardCount_);
}

void VipManager::Load(msg::GameMainData& data) {
  const msg::VipModule& section = data.vip_module();
  // A level that the table no longer knows falls back to 0.
  level_ = Table<cfg::TbVipLevel>().GetOrDefault(section.level()) != nullptr ? section.level() : 0;
  totalYuanbaoConsumed_ = section.total_yuanbao_consumed();
  stageOnlineSeconds_ = std::max(0, section.stage_online_seconds());
  claimedOnlineRewardCount_ = std::clamp(section.claimed_online_reward_count(), 0, CountOf(OnlineRewards()));
  loaded_ = true;
  // Sets the starting point without an event, so a reward already claimable at load is not
  // reported by Update as a change.
  lastCanClaimOnlineReward_ = CanClaimOnlineReward();
}

}  // namespace qelmara
