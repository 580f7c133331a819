/*
 * Drives the VIP levels with simulated online time and spending. Time makes the rewards of a level
 * due, collecting them all and spending enough opens the next level, and an upgrade starts the
 * time again from zero. The manager is a singleton, so the fixture sets the tables and loads an
 * empty save before each test.
 */
#include <gmock/gmock.h>

#include "base/routines/frame_clock.h"
#include "config/tables/tb_vip_level.h"
#include "config/tables/tb_vip_online_reward.h"
#include "gameplay/progress/vip_manager.h"
#include "messages/progress/vip.h"
#include "messages/save/main.h"
#include "support/test_tables.h"
#include "support/worlds/estate_fixture.h"

namespace qelmara {
namespace {

class VipTest : public EstateFixture {
 protected:
  VipTest() {
    SetRows<cfg::TbVipLevel>({{.Id = 0, .Name = "流民", .NeedConsumeTotal = 20}, {.Id = 1, .Name = "佃户"}});
    SetRows<cfg::TbVipOnlineReward>(
        {{.Id = 1, .NeedMinutes = 5, .Reward = {1, 100}}, {.Id = 2, .NeedMinutes = 10, .Reward = {1, 300}}});
    msg::GameMainData root;
    // The rows must be in place first, because a load checks the level and the number of collected
    // rewards against them.
    vip.Load(root);
  }

  void Online(float seconds) {
    // Time passes in steps of at most one second with an update after each: 61.5 seconds are 61
    // full steps and one of 0.5.
    for (; seconds > 0; seconds -= 1) {
      FrameClock::Step(std::min(seconds, 1.0f));
      vip.Update();
    }
  }

  int SavedOnlineSeconds() {
    msg::GameMainData root;
    vip.Save(root);
    return root.vip_module().stage_online_seconds();
  }

  VipManager& vip = VipManager::Instance();
};

TEST_F(VipTest, OnlineRewardsComeDueByTheMinuteAndAreCollectedInOrder) {
  // 270 of the 300 seconds have passed, and the 30 that are missing are shown as a whole minute.
  Online(4 * 60 + 30);
  EXPECT_FALSE(vip.TryClaimOnlineReward());
  EXPECT_EQ(screen.lastTip(), "在线时长不足，再过 1 分钟可领取");
  Online(30);
  EXPECT_TRUE(vip.TryClaimOnlineReward());
  EXPECT_EQ(items.GetCount(1), 100);

  // Collecting does not restart the clock: 300 + 360 = 660 seconds pass the 600 of the second
  // reward, while 360 alone would not.
  Online(6 * 60);
  EXPECT_TRUE(vip.TryClaimOnlineReward());
  EXPECT_FALSE(vip.TryClaimOnlineReward());
  EXPECT_EQ(screen.lastTip(), "该等级奖励已全部领取");
  EXPECT_EQ(items.GetCount(1), 400);
}

TEST_F(VipTest, ALevelIsLeftWithItsRewardsCollectedAndEnoughSpent) {
  vip.AddYuanbaoConsumed(25);
  // A negative amount is ignored. The total of 25 already covers the 20 needed, so the refusal
  // below comes from the uncollected rewards.
  vip.AddYuanbaoConsumed(-100);
  msg::GameMainData spent;
  vip.Save(spent);
  EXPECT_EQ(spent.vip_module().total_yuanbao_consumed(), 25);
  EXPECT_FALSE(vip.CanUpgrade());
  EXPECT_FALSE(vip.TryUpgrade());
  EXPECT_EQ(screen.lastTip(), "请先领取完本等级在线奖励");

  Online(10 * 60);
  ASSERT_TRUE(vip.TryClaimOnlineReward());
  ASSERT_TRUE(vip.TryClaimOnlineReward());
  EXPECT_TRUE(vip.CanUpgrade());
  EXPECT_TRUE(vip.TryUpgrade());
  EXPECT_EQ(screen.lastTip(), "VIP 等级提升为：佃户");
  EXPECT_EQ(vip.Level(), 1);
  EXPECT_EQ(SavedOnlineSeconds(), 0);
  EXPECT_TRUE(vip.IsMaxLevel());
  EXPECT_FALSE(vip.TryUpgrade());
  EXPECT_EQ(screen.lastTip(), "已达最高 VIP 等级");
}

TEST_F(VipTest, ALoadMendsWhatTheTablesNoLongerHave) {
  msg::GameMainData root;
  // Level 7 has no row and becomes 0, and the 9 collected rewards become 2, the number of rows.
  // The spent total is kept.
  root.mutable_vip_module()->set_level(7);
  root.mutable_vip_module()->set_total_yuanbao_consumed(90);
  root.mutable_vip_module()->set_stage_online_seconds(-3);
  root.mutable_vip_module()->set_claimed_online_reward_count(9);
  vip.Load(root);
  EXPECT_EQ(vip.Level(), 0);
  EXPECT_EQ(SavedOnlineSeconds(), 0);

  Online(61.5f);
  msg::GameMainData saved;
  vip.Save(saved);
  EXPECT_EQ(saved.vip_module().total_yuanbao_consumed(), 90);
  EXPECT_EQ(saved.vip_module().claimed_online_reward_count(), 2);
  // The count starts from 0 and not from -3, and the half second is cut off in the save.
  EXPECT_EQ(saved.vip_module().stage_online_seconds(), 61);
}

}  // namespace
}  // namespace qelmara
