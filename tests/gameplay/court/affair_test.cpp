#include <algorithm>

#include "core/event_manager.h"
#include "core/preferences.h"
#include "gameplay/court/affairs/affair_events.h"
#include "gameplay/court/affairs/affair_manager.h"
#include "gameplay/court/affairs/affair_ui_text.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/graph/game_event_graph_assets.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "messages/court/affair_module.h"
#include "messages/save/main.h"
#include "support/recorders/log_capture.h"
#include "support/test_graphs.h"
#include "support/worlds/estate_fixture.h"

namespace qelmara {
namespace {

// A task graph of one entry whose one option ends it.
void LoadTaskGraph(int id, const char* affairType) {
  LoadGraph(R"({"graphId": )" + std::to_string(id) +
            R"(, "countdownTurns": 3, "triggerMode": "ManualOnly", "affairType": ")" + affairType + R"(", "nodes": [
    {"id": "entry", "type": "Entry", "links": {"options": "go"}},
    {"id": "go", "type": "Option", "links": {"output": "end"}},
    {"id": "end", "type": "End"}]})");
}

class AffairTest : public EstateFixture {
 protected:
  AffairTest() {
    msg::GameMainData empty;
    events.Load(empty);
  }

  void LoadGraphs(std::initializer_list<std::pair<int, const char*>> graphs) {
    for (const auto& [id, type] : graphs) LoadTaskGraph(id, type);
    events.repository().OnCompleted(GameEventAssetLoad{.succeeded = true});
  }

  AffairManager& affairs = AffairManager::Instance();
  GameEventManager& events = GameEventManager::Instance();
  int commissionEvents = 0;
  Subscription onCommissions = Subscribe<AffairCommissionsChangedEvent>([this](const auto&) { ++commissionEvents; });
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
  EXPECT_EQ(affairs.CountActiveCommissionsForFamily(0), 0);
  const LogCapture log;
  EXPECT_FALSE(affairs.TryAcceptCommission(41));
  EXPECT_TRUE(log.Has("[AffairManager] 接取失败：无活跃实例 instanceId=41"));

  // The orders own the section; the affairs only make sure it exists.
  auto data = std::make_unique<msg::GameMainData>();
  affairs.Save(*data);
  EXPECT_TRUE(data->has_affair_module());
}

TEST_F(AffairTest, NearbyClansOfferEachCommissionOnceAndThePlayerTakesItOn) {
  for (const Cell cell : {Cell{14, 10}, Cell{10, 7}, Cell{6, 10}}) MakeRivalClan({.surname = "王", .cells = {cell}});
  // The last one's land touches ours; the others are only in sight.
  const FamilyId bordering = MakeRivalClan({.surname = "李", .cells = {{22, 10}, {10, 11}}}).familyId();
  const std::vector<FamilyId> nearby = FamilyManager::Instance().GetNearbyFamilies(player.familyId());
  ASSERT_EQ(nearby.size(), 4u);
  LoadGraphs({{30100, "Commission"}, {30101, "Opportunity"}});

  // One year in two for each clan: a few refreshes give everyone the commission, and never twice.
  for (int year = 0; year < 12; ++year) affairs.GameTurnStart();
  for (const FamilyId clan : nearby) {
    const std::vector<GameEventInstance*> offered = affairs.GetCommissionsForFamily(clan);
    ASSERT_EQ(offered.size(), 1u) << clan;
    EXPECT_EQ(offered[0]->GraphId(), 30100);
    EXPECT_FALSE(offered[0]->AffairAccepted());
    EXPECT_EQ(AffairUIText::FormatCountdown(offered[0], false), "过期时间：3 年");
  }
  EXPECT_EQ(affairs.CountActiveCommissionsForFamily(player.familyId()), 0);
  EXPECT_EQ(affairs.GetCommissionsForFamily(0).size(), 0u);
  // A commission is seen only on its clan's screen, which opens only for a clan whose land touches ours: the news
  // tells of that one's, once, and not of those the player cannot deal with.
  std::vector<FamilyId> told;
  for (const msg::JoyfulBriefEntry& entry : JoyfulNewsManager::Instance().briefEntryList()) {
    if (entry.type() == static_cast<int>(cfg::JoyfulBriefType::邻族委托)) told.push_back(entry.family_id());
  }
  EXPECT_EQ(told, std::vector<FamilyId>{bordering});

  GameEventInstance& first = *affairs.GetCommissionsForFamily(nearby[0])[0];
  commissionEvents = 0;
  EXPECT_TRUE(affairs.TryAcceptCommission(first.InstanceId()));
  EXPECT_TRUE(first.AffairAccepted());
  EXPECT_TRUE(affairs.TryAcceptCommission(first.InstanceId()));
  EXPECT_EQ(commissionEvents, 1);

  // An opportunity is no commission and cannot be accepted as one.
  GameEventInstance* chance = events.TryActivate(30101);
  ASSERT_NE(chance, nullptr);
  const LogCapture log;
  EXPECT_FALSE(affairs.TryAcceptCommission(chance->InstanceId()));
  EXPECT_TRUE(log.Has("不是 Commission Task"));
}

TEST_F(AffairTest, AnOpportunityOpenedSinceTheTabWasLastShownLightsTheDot) {
  LoadGraphs({{30101, "Opportunity"}, {30102, "Opportunity"}});
  ASSERT_NE(events.TryActivate(30101), nullptr);
  EXPECT_TRUE(affairs.NeedShowFortuneRedDot());
  affairs.MarkFortunesSeen();
  EXPECT_FALSE(affairs.NeedShowFortuneRedDot());
  ASSERT_NE(events.TryActivate(30102), nullptr);
  EXPECT_TRUE(affairs.NeedShowFortuneRedDot());
  affairs.MarkFortunesSeen();
  EXPECT_EQ(Preferences::Instance().GetIntList("Affair_SeenOpportunityInstanceIds_0").size(), 2u);
}

}  // namespace
}  // namespace qelmara
