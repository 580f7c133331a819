#pragma once

#include <string>

#include "core/hooks.h"
#include "core/singleton.h"

namespace qelmara {

namespace cfg {
struct VipLevel;
struct VipOnlineReward;
}  // namespace cfg

struct VipEvent {
  enum class EventType { Changed, LevelUp, OnlineRewardClaimed };

  EventType eventType;
};

// The loyalty ladder. A level is left by collecting its rewards for time online and having spent enough yuanbao.
class VipManager : public Singleton<VipManager>, public ISave {
 public:
  // A claim before the global save has been read.
  static constexpr char NotLoadedTip[] = "数据未就绪";

  int Level() const { return level_; }
  const cfg::VipLevel* CurrentLevelCfg() const;
  bool IsMaxLevel() const;
  int GetRemainConsumeToUpgrade() const;
  bool CanUpgrade() const { return !IsMaxLevel() && AreAllOnlineRewardsClaimed() && GetRemainConsumeToUpgrade() < 1; }

  const cfg::VipOnlineReward* GetNextOnlineRewardCfg() const;
  bool CanClaimOnlineReward() const { return GetNextOnlineRewardCfg() != nullptr && SecondsUntilNextReward() <= 0; }
  bool AreAllOnlineRewardsClaimed() const { return GetNextOnlineRewardCfg() == nullptr; }
  bool IsFinishedAll() const { return IsMaxLevel() && AreAllOnlineRewardsClaimed(); }

  // A refusal shows its tip.
  bool TryClaimOnlineReward();
  bool TryUpgrade();

  void AddYuanbaoConsumed(int count);
  void Update();

  void Save(msg::GameMainData& data) override;
  void Load(msg::GameMainData& data) override;

 private:
  int StageOnlineSeconds() const;
  int GetMinutesUntilNextOnlineReward() const;
  double SecondsUntilNextReward() const;
  void PublishChanged(VipEvent::EventType type);

  bool loaded_ = false;
  int level_ = 0;
  int totalYuanbaoConsumed_ = 0;
  // Never saved with its fraction. A float would stop growing by a frame's time after a few days.
  double stageOnlineSeconds_ = 0;
  int claimedOnlineRewardCount_ = 0;
  bool lastCanClaimOnlineReward_ = false;
};

}  // namespace qelmara
