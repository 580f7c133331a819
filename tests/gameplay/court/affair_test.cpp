#include "core/preferences.h"
#include "gameplay/court/affair_manager.h"
#include "gameplay/court/affair_ui_text.h"
#include "messages/affair_module.h"
#include "messages/main.h"
#include "support/estate_fixture.h"
#include "support/log_capture.h"

namespace qelmara {
namespace {

class AffairTest : public EstateFixture {
 protected:
  AffairManager& affairs = AffairManager::Instance();
};

TEST_F(AffairTest, TheSeenListBelongsToItsSlotAndReadsEmptyWhenMissing) {
  Preferences& prefs = Preferences::Instance();
  EXPECT_TRUE(prefs.GetIntList("Affair_SeenOpportunityInstanceIds_3").empty());
  prefs.SetIntList("Affair_SeenOpportunityInstanceIds_3", {7, 2, 9});
  EXPECT_EQ(prefs.GetIntList("Affair_SeenOpportunityInstanceIds_3"), (std::vector<int>{7, 2, 9}));
  prefs.SetInt("Affair_SeenOpportunityInstanceIds_4", 5);
  EXPECT_TRUE(prefs.GetIntList("Affair_SeenOpportunityInstanceIds_4").empty());
  // With no opportunity open there is nothing new to see, and marking them stores an empty list.
  EXPECT_FALSE(affairs.NeedShowFortuneRedDot());
  affairs.MarkFortunesSeen();
  EXPECT_TRUE(prefs.GetIntList("Affair_SeenOpportunityInstanceIds_0").empty());
}

TEST_F(AffairTest, CountdownsReadUnlimitedWithoutAnInstanceAndAcceptingNothingIsRefused) {
  EXPECT_EQ(AffairUIText::FormatCountdown(nullptr, false), "过期时间：不限");
  EXPECT_EQ(AffairUIText::FormatCountdown(nullptr, true), "剩余完成：不限");
  EXPECT_FALSE(AffairUIText::IsCommission(nullptr));
  EXPECT_EQ(affairs.CountActiveCommissionsForFamily(0), 0);
  const LogCapture log;
  EXPECT_FALSE(affairs.TryAcceptCommission(41));
  EXPECT_TRUE(log.Has("[AffairManager] 接取失败：无活跃实例 instanceId=41"));

  // The orders own the section; the affairs only make sure it exists.
  auto data = std::make_unique<msg::GameMainData>();
  affairs.Save(*data);
  EXPECT_TRUE(data->has_affair_module());
}

}  // namespace
}  // namespace qelmara
