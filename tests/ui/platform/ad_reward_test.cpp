#include "core/global_defines.h"
#include "core/preferences.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/progress/commercialization_mgr.h"
#include "messages/progress/commercialization.h"
#include "messages/save/main.h"
#include "platform/ads/ad_engine.h"
#include "platform/privacy_config_engine.h"
#include "support/ui/playing_world.h"
#include "support/ui/screen_test.h"
#include "ui/screens/platform/ad_placard.h"

namespace qelmara {
namespace {

std::int64_t Yuanbao() { return ItemManager::Instance().GetCount(GlobalDefines::item_元宝_ID); }

// The watched count as the save keeps it.
int SavedAdWatchCount() {
  msg::GameMainData saved;
  CommercializationMgr::Instance().Save(saved);
  return saved.commercialization_module().ad_watch_count();
}

// The yuanbao box of the main screen offers an advertisement, which the local network shows as a placard.
class AdRewardTest : public ScreenTest {
 protected:
  void SetUp() override {
    Launch();
    Preferences::Instance().SetInt(PrivacyConfigEngine::PRIVACY_AGREE_KEY, 1);
    AdEngine::Instance().InitAd();
    Step(2);  // The network answers on the next frame.
    world_.emplace(*this);
    Step(3);
    before_ = Yuanbao();
  }

  // The advertisement's placard, with its countdown or its word that the reward is earned.
  bool PlacardUp() { return Sees("秒后可获得奖励") || Sees("已看完，关闭即可领取奖励"); }
  void AskForAnAdvertisement() {
    Tap(UIDefines::MainUI, "btnp新增货币", 1);  // The yuanbao's, beside the copper's.
    TapText("确定");
    WaitUntil([this] { return PlacardUp(); });
  }

  std::optional<PlayingWorld> world_;
  std::int64_t before_ = 0;
};

TEST_F(AdRewardTest, AWatchedAdvertisementPaysOnce) {
  AskForAnAdvertisement();
  Wait(AdPlacard::kWatchSeconds);
  TapText("关闭并领取");
  EXPECT_EQ(Yuanbao(), before_ + GlobalDefines::观看广告即时奖励.Count);
  Wait(5);
  EXPECT_EQ(Yuanbao(), before_ + GlobalDefines::观看广告即时奖励.Count);
  EXPECT_EQ(SavedAdWatchCount(), 1);
  EXPECT_TRUE(CommercializationMgr::Instance().CanClaimAdReward());
}

TEST_F(AdRewardTest, TheCopperBoxOffersTheExchangeAndShortYuanbaoLeadOnToAnAdvertisement) {
  ASSERT_LT(before_, GlobalDefines::元宝兑换铜币消耗.Count);
  Tap(UIDefines::MainUI, "btnp新增货币", 0);
  EXPECT_TRUE(Sees("确认兑换"));
  // Asked for, not forced by a price: no word of a shortage.
  EXPECT_FALSE(Sees("铜币不足"));
  EXPECT_FALSE(Sees("元宝不足，是否观看广告获得元宝奖励"));
  TapText("确定");
  EXPECT_TRUE(Sees("元宝不足，是否观看广告获得元宝奖励"));
  TapText("确定");
  WaitUntil([this] { return PlacardUp(); });
}

// A player who holds yuanbao and asks for more is not told that they run short.
TEST_F(AdRewardTest, TheYuanbaoBoxOffersAnAdvertisementWithoutSpeakingOfAShortage) {
  ItemManager::Instance().AddItem(GlobalDefines::item_元宝_ID, 29);
  Step(3);
  Tap(UIDefines::MainUI, "btnp新增货币", 1);
  EXPECT_TRUE(Sees("观看一段广告即可获得元宝奖励，是否观看？"));
  EXPECT_FALSE(Sees("元宝不足"));
}

TEST_F(AdRewardTest, ClosingItEarlyPaysNothing) {
  AskForAnAdvertisement();
  Wait(AdPlacard::kWatchSeconds / 2);
  TapText("跳过");
  WaitUntil([this] { return Sees("未获得广告奖励，请完整观看后再试"); });
  Wait(AdPlacard::kWatchSeconds);
  EXPECT_EQ(Yuanbao(), before_);
  EXPECT_EQ(SavedAdWatchCount(), 0);
}

}  // namespace
}  // namespace qelmara
