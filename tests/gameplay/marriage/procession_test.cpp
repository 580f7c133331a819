#include <gtest/gtest.h>

#include <array>
#include <map>

#include "config/enums/item_type.h"
#include "config/tables/tb_fetch_bride.h"
#include "config/tables/tb_role_favor.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/random/game_rng.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/marriage/marry_event.h"
#include "gameplay/marriage/marry_manager.h"
#include "gameplay/marriage/procession/fetch_bride_road_event.h"
#include "gameplay/marriage/procession/fetch_bride_run.h"
#include "gameplay/marriage/proposal/betrothal_offer.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/item.h"
#include "messages/save/main.h"
#include "support/recorders/notify_recorder.h"
#include "support/test_clans.h"
#include "support/test_tables.h"
#include "two_clans_test.h"

namespace qelmara {
namespace {

using namespace GlobalDefines;

constexpr int kJade = 40011;  // A treasure worth 300 points a unit.
constexpr int kVase = 40001;

class ProcessionTest : public TwoClansTest {
 protected:
  ProcessionTest() : TwoClansTest(5, 1) {}

  void SetUp() override {
    TwoClansTest::SetUp();
    AddClanMember(*clan, {.age = 18, .isMale = false});
    bride = &AddClanMember(*rival, {.age = 19, .isMale = false});
    AddClanMember(*rival, {.age = 45, .isMale = false});
    // One road event whose only way on loses two hours, so that three of them lose the day.
    SetRows<cfg::TbFetchBride>(
        {{.Id = 1, .EventId = 1, .Desc = "路遇大雨", .Option = "冒雨赶路", .AddAuspiciousTime = -2}});

    OpenGoodsBags({cfg::ItemType::珍品});
    items.AddItem(item_铜币_ID, 20000);
    items.AddItem(item_元宝_ID, 20);
    items.AddItem(kJade, 1);
    items.AddItem(kJade, 1);
    items.AddItem(kVase, 1);
  }

  std::map<int, int> Bag() const {
    std::map<int, int> counts;
    for (const int id : {item_铜币_ID, item_元宝_ID, kJade, kVase}) counts[id] = items.GetCount(id);
    return counts;
  }

  // A proposal that cannot fail: two jades alone bring the cap of the betrothal points.
  void ProposeAndWin() {
    BetrothalOffer offer(BetrothalOffer::Kind::Proposal, me->id(), bride->id());
    offer.SetCopper(5000);
    offer.SetYuanbao(5);
    std::vector<ItemUnitId> gifts;
    for (const GoodsStack& stack : items.GetGoodsByType(cfg::ItemType::珍品)) gifts.push_back(stack.unitId);
    offer.SetGifts(gifts);
    offer.SetDivinationResult(1);
    ASSERT_EQ(offer.CalcShownSuccessPoints(), BetrothalOffer::MaxSuccessPoints);
    ASSERT_EQ(offer.Commit(), BetrothalOffer::Outcome::Accepted);
  }

  // Plays the procession to its end, taking the road events' one option.
  void RunToTheEnd(FetchBrideRun& run) {
    run.Begin();
    run.SetDuration(10);
    while (!run.isFinished()) {
      if (const auto event = run.Advance(0.25F)) {
        const cfg::FetchBride* option = Table<cfg::TbFetchBride>().GetOrDefault(event->fetchBrideId);
        ASSERT_TRUE(FetchBrideRoadEvent::ChooseOption(*option, me->id(), bride->id(), event->participantRoleId));
      }
    }
  }

  ItemManager& items = ItemManager::Instance();
  MarryManager& marriage = MarryManager::Instance();
  RoleBasic* bride = nullptr;
  bool closed = false;
};

TEST_F(ProcessionTest, AFailedProcessionReturnsExactlyWhatWasPaid) {
  const std::map<int, int> before = Bag();
  ProposeAndWin();
  // One unit of each treasure, and the money, are paid; the deposit lists the same.
  EXPECT_EQ(items.GetCount(item_铜币_ID), before.at(item_铜币_ID) - 5000);
  EXPECT_EQ(items.GetCount(item_元宝_ID), before.at(item_元宝_ID) - 5);
  EXPECT_EQ(items.GetCount(kJade), 0);
  EXPECT_EQ(items.GetCount(kVase), 0);
  ASSERT_TRUE(marriage.proposeMarriageDeposit());
  EXPECT_EQ(marriage.proposeMarriageDeposit()->gifts.size(), 3U);
  ASSERT_TRUE(screens.fetchBride);

  // The road events follow the procession as the screen does, through the marriage event.
  FetchBrideRun& run = marriage.fetchBrideRun();
  const auto token = Subscribe<MarryEvent>([&](const MarryEvent& event) {
    if (event.eventType == MarryEvent::EventType::FetchBrideOptionSelected) run.CloseRoadEvent();
  });
  ASSERT_TRUE(run.Open(me->id(), bride->id()));
  RunToTheEnd(run);
  EXPECT_EQ(run.auspiciousRemain(), FetchBrideRun::BaseAuspiciousTime - 3 * 2);

  run.JudgeIfDue([this] { closed = true; });
  notices.Press("结束迎亲");
  EXPECT_TRUE(closed);
  EXPECT_EQ(Bag(), before);
  EXPECT_FALSE(marriage.proposeMarriageDeposit());
  EXPECT_EQ(notices.lastTip(), "求亲聘礼已返还");
  EXPECT_FALSE(screens.marryUI);
}

TEST_F(ProcessionTest, AnotherHourIsPaidForAndAPennilessPlayerIsAskedAgain) {
  ProposeAndWin();
  FetchBrideRun& run = marriage.fetchBrideRun();
  ASSERT_TRUE(run.Open(me->id(), bride->id()));
  run.Begin();
  run.SetDuration(2);  // Too short for any road event.
  marriage.ModifyFetchBrideAuspiciousRemain(-3);
  run.Advance(3);
  run.JudgeIfDue([this] { closed = true; });

  items.TryRemoveItem({item_元宝_ID, items.GetCount(item_元宝_ID)});
  notices.Press("另择吉时");
  ASSERT_TRUE(notices.notify) << "the player is left without a way out";
  EXPECT_FALSE(closed);

  items.AddItem(item_元宝_ID, 5);
  notices.Press("另择吉时");
  EXPECT_EQ(items.GetCount(item_元宝_ID), 0);
  EXPECT_FALSE(run.isFinished());
  EXPECT_EQ(run.auspiciousRemain(), FetchBrideRun::BaseAuspiciousTime);

  // With the hours kept, the bride is fetched and the wedding opens for the couple.
  run.Advance(3);
  run.JudgeIfDue([this] { closed = true; });
  EXPECT_TRUE(closed);
  ASSERT_TRUE(screens.marryUI);
  EXPECT_EQ(screens.marryUI->roleInfo.id(), bride->id());
  EXPECT_FALSE(marriage.proposeMarriageDeposit());
}

// The road events are written with a placeholder for the guest: one who is gone from the world must not leave it in
// the words the player reads.
TEST_F(ProcessionTest, AGuestGoneFromTheWorldLeavesNoPlaceholderInTheRoadEvent) {
  const std::string words =
      FetchBrideRoadEvent::StyleText("[NPC]在桥头直跺脚。", FetchBrideRoadEvent::ParticipantName(0));
  EXPECT_EQ(words.find("NPC"), std::string::npos) << words;
  EXPECT_NE(words.find("随行宾客"), std::string::npos) << words;
}

// The same road brings home a groom who marries into the clan: none of its words may speak of fetching a bride.
TEST(ProcessionRoadTest, NoRoadEventAssumesThatABrideIsFetched) {
  LoadRealTables();
  ASSERT_FALSE(Table<cfg::TbFetchBride>().DataList().empty());
  for (const cfg::FetchBride& row : Table<cfg::TbFetchBride>().DataList()) {
    for (const std::string& words : {row.Desc, row.Option, row.ResultContext}) {
      for (const char* bridal : {"新娘", "花轿", "嫁妆", "添妆", "压箱底", "娶亲"}) {
        EXPECT_EQ(words.find(bridal), std::string::npos) << row.Id << ": " << words;
      }
    }
  }
}

// The button lists the hour, the guest's favour, the couple's years and a gift, not the clan's name: an option that
// costs money and shows none of these better than the free one reads as money thrown away.
TEST(ProcessionRoadTest, EveryPricedOptionShowsAGainOverTheFreeOnes) {
  LoadRealTables();
  const auto shown = [](const cfg::FetchBride& option) {
    const cfg::RoleFavor* favor = Table<cfg::TbRoleFavor>().GetOrDefault(option.AddFavorId);
    return std::array{option.AddAuspiciousTime, favor != nullptr ? favor->FavorDelta : 0, option.AddLifeSpan,
                      option.AddMoney.ItemId > 0 ? option.AddMoney.Count : 0};
  };
  for (const cfg::FetchBride& paid : Table<cfg::TbFetchBride>().DataList()) {
    if (paid.Consume.ItemId <= 0 || paid.Consume.Count <= 0) continue;
    for (const cfg::FetchBride* free : Table<cfg::TbFetchBride>().GetDataListByevent_id(paid.EventId)) {
      if (free->Consume.ItemId > 0 && free->Consume.Count > 0) continue;
      const auto gains = shown(paid);
      const auto freeGains = shown(*free);
      bool better = false;
      for (std::size_t i = 0; i < gains.size(); ++i) better = better || gains[i] > freeGains[i];
      EXPECT_TRUE(better) << paid.Id << " against " << free->Id;
    }
  }
}

TEST_F(ProcessionTest, WithoutGuestsTheDepositComesBackFirst) {
  const std::map<int, int> before = Bag();
  ProposeAndWin();
  // Everyone else of both families has gone.
  for (Family* family : {clan, rival}) {
    for (const RoleId id : family->aliveRoleList()) {
      if (id != me->id() && id != bride->id()) RoleManager::Instance().GetRole(id)->SetDeath();
    }
  }
  FetchBrideRun fresh;
  EXPECT_FALSE(fresh.Open(me->id(), bride->id()));
  EXPECT_EQ(notices.lastTip(), "没有可用的迎亲宾客");
  EXPECT_EQ(Bag(), before);
}

}  // namespace
}  // namespace qelmara
