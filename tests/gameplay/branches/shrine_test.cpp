/*
 * Checks the family shrine: the worship of one god, its manifestation with special effects, and
 * the Nian whose bar fills until it strikes. Requests go through FamilyEnshrineProtocol, which
 * refuses with a tip that the NotifyRecorder keeps, while Years drives the manager's turn start.
 * Worship has to fill its progress before a god can manifest, and a manifestation has to stand
 * before its specials can be activated. The shared state sits in the manager singleton, and the
 * last test takes it through a save and back.
 */
#include "config/tables/tb_family_enshrine_god.h"
#include "config/tables/tb_family_enshrine_special.h"
#include "config/tables/tb_item.h"
#include "core/global_defines.h"
#include "gameplay/branches/branch_fixture.h"
#include "gameplay/branches/shrine/family_enshrine_defines.h"
#include "gameplay/branches/shrine/family_enshrine_manager.h"
#include "gameplay/branches/shrine/family_enshrine_protocol.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "messages/household/family_enshrine.h"
#include "messages/save/main.h"
#include "support/recorders/notify_recorder.h"
#include "support/test_tables.h"

namespace qelmara {
namespace {

using Shrine = FamilyEnshrineProtocol;
constexpr int kStoveGod = 1;
constexpr int kMatchmaker = 2;
constexpr int kRice = 10001;

class ShrineTest : public BranchFixture {
 protected:
  ShrineTest() {
    cfg::FamilyEnshrineGod stove{.Id = kStoveGod, .Name = "灶王爷", .SpecialIds = {101}};
    stove.YearlyOfferItems[kRice] = 6;
    // An offering of 0 must not show up in the demand, so the test below expects rice alone.
    stove.YearlyOfferItems[20003] = 0;
    // Special 101 is listed under both gods on purpose, to test which of them it belongs to.
    SetRows<cfg::TbFamilyEnshrineGod>({stove, {.Id = kMatchmaker, .SpecialIds = {101, 102}}});
    SetRows<cfg::TbFamilyEnshrineSpecial>({{.Id = 101}, {.Id = 102}});
    SetRows<cfg::TbItem>({{.Id = GlobalDefines::item_元宝_ID, .Name = "元宝", .Type = cfg::ItemType::货币}});
  }
  void Years(int count) {
    // Calls the shrine's turn start directly, so the shrine's years pass without running the rest
    // of a game turn.
    for (int i = 0; i < count; ++i) FamilyEnshrineManager::Instance().GameTurnStart();
  }
  int Yuanbao() { return ItemManager::Instance().GetCount(GlobalDefines::item_元宝_ID); }
  NotifyRecorder notices;
};

TEST_F(ShrineTest, WorshipAsksItsOfferingUntilFullAndAnotherGodStartsAgain) {
  EXPECT_EQ(Shrine::SpeedupRefusal(), "请先选择供奉神灵");
  EXPECT_FALSE(Shrine::TrySpeedup());
  EXPECT_EQ(notices.lastTip(), "请先选择供奉神灵");
  ASSERT_TRUE(Shrine::SetWorship(kStoveGod));
  EXPECT_THAT(Shrine::CollectYearlyOfferHouseholdDemand(), testing::ElementsAre(testing::Pair(kRice, 6)));
  Years(3);
  // Each year of worship adds 5, so three years give 15.
  EXPECT_EQ(Shrine::GetProgress(), 15);
  // Choosing the same god again succeeds and keeps the progress. An unknown god is refused, and a
  // different one sets the progress back to 0.
  EXPECT_TRUE(Shrine::SetWorship(kStoveGod));
  EXPECT_EQ(Shrine::GetProgress(), 15);
  EXPECT_FALSE(Shrine::SetWorship(99));
  EXPECT_TRUE(Shrine::SetWorship(kMatchmaker));
  EXPECT_EQ(Shrine::GetProgress(), 0);

  // Returning to the first god does not bring back the old 15. He starts from 0 again, which the
  // 95 added below relies on.
  Shrine::SetWorship(kStoveGod);
  EXPECT_EQ(Shrine::SpeedupRefusal(), std::nullopt) << "the purse is the item check's to word";
  EXPECT_FALSE(Shrine::TrySpeedup());
  EXPECT_EQ(notices.lastTip(), "元宝不足");
  ItemProtocol::AddItem(GlobalDefines::item_元宝_ID, 100);
  FamilyEnshrineManager::Instance().AddProgress(95);
  EXPECT_TRUE(Shrine::TrySpeedup());
  EXPECT_EQ(Shrine::GetProgress(), 100);
  // The successful speedup costs 10 out of 100. The one refused earlier took nothing.
  EXPECT_EQ(Yuanbao(), 90);
  // Once the progress is full the god asks for no more offerings, so the household demand is
  // empty.
  EXPECT_TRUE(Shrine::CollectYearlyOfferHouseholdDemand().empty());
  EXPECT_EQ(Shrine::SpeedupRefusal(), "供奉已满，可尝试显灵");
  EXPECT_FALSE(Shrine::TrySpeedup());
  EXPECT_EQ(notices.lastTip(), "供奉已满，可尝试显灵");
}

TEST_F(ShrineTest, AManifestationLastsFiveYearsOrTenWithOneAdvertisementAndTakesItsSpecialsAlong) {
  Shrine::SetWorship(kStoveGod);
  EXPECT_FALSE(Shrine::TryManifest(kStoveGod));
  EXPECT_EQ(notices.lastTip(), "供奉进度未满");
  EXPECT_FALSE(Shrine::TryActivateSpecial(101));
  EXPECT_EQ(notices.lastTip(), "需该神显灵后方可激活");

  FamilyEnshrineManager::Instance().AddProgress(100);
  ASSERT_TRUE(Shrine::TryManifest(kStoveGod));
  // Manifesting uses up the progress but leaves the god as the one worshipped.
  EXPECT_EQ(Shrine::GetProgress(), 0);
  EXPECT_EQ(Shrine::GetWorshipGodId(), kStoveGod);
  // 101 is listed by both gods and belongs to the first.
  EXPECT_TRUE(Shrine::TryActivateSpecial(101));
  EXPECT_TRUE(Shrine::IsSpecialActive(101));
  EXPECT_TRUE(Shrine::TryExtendManifestByAd(kStoveGod));
  EXPECT_FALSE(Shrine::TryExtendManifestByAd(kStoveGod));
  EXPECT_EQ(notices.lastTip(), "已延长过显灵年限");
  // The first five years and the one extension of five make ten. The refused second extension adds
  // nothing.
  EXPECT_EQ(Shrine::GetManifestRemainYears(kStoveGod), 10);

  // Nine years leave one of the ten, so the god is still manifest. The next year ends it and also
  // removes the special from the save.
  Years(9);
  EXPECT_TRUE(Shrine::IsManifesting(kStoveGod));
  Years(1);
  EXPECT_FALSE(Shrine::IsManifesting(kStoveGod));
  EXPECT_FALSE(Shrine::IsSpecialActive(101));
  EXPECT_TRUE(FamilyEnshrineManager::Instance().save().unlocked_special_ids().empty());
}

TEST_F(ShrineTest, TheNianStrikesTheTurnAfterItFillsAndSparesLeadersAndHeirs) {
  for (int i = 0; i < 300; ++i) Join(kOuter);
  // From 99 one year fills the bar. The strike waits for the following turn, which leaves the
  // player a year to act.
  Shrine::GmSetNianProgress(99);
  Years(1);
  EXPECT_TRUE(Shrine::IsNianProgressFull());
  // The living are counted after the bar is full and before the strike, so the difference below
  // holds the strike's dead alone.
  const int alive = RoleManager::Instance().CountAliveRoles();
  NianCalamityResult summoned;
  // With the bar already full a summons is refused, since the calamity is due anyway.
  EXPECT_FALSE(Shrine::TryTriggerNianCalamity(false, summoned));
  EXPECT_EQ(notices.lastTip(), "灾乱已满，请先镇压年兽");

  Years(1);
  EXPECT_EQ(Shrine::GetNianProgress(), 0);
  EXPECT_FALSE(leader.isDead());
  const int dead = alive - RoleManager::Instance().CountAliveRoles();
  // The toll is checked against a range, from 21 to 109 of the 300 who joined, and not against an
  // exact number.
  EXPECT_GT(dead, 20);
  EXPECT_LT(dead, 110);
}

// The year's news and the shrine read one bar: a player saw the news say 99 while the shrine showed it full.
TEST_F(ShrineTest, TheYearsNewsTellsTheNianBarAsTheShrineShowsIt) {
  JoyfulNewsManager& news = JoyfulNewsManager::Instance();
  // From 99 the bar fills within the year, while 98 starts one lower, so the news is compared with
  // the shrine on both sides of the limit.
  for (const int before : {98, 99}) {
    Shrine::GmSetNianProgress(before);
    // A new brief is begun for each case, so the entry left by the one before cannot be counted
    // again.
    news.BeginNewYearBrief();
    Years(1);
    ASSERT_EQ(news.briefEntryList().size(), 1) << before;
    EXPECT_EQ(news.briefEntryList()[0].extra_name(), std::to_string(Shrine::GetNianProgress())) << before;
    EXPECT_EQ(news.briefEntryList()[0].variant(), Shrine::IsNianProgressFull() ? 1 : 0) << before;
  }
}

TEST_F(ShrineTest, SummoningNeedsMoreThanTwoHundredAndMayBuyOffTheMainHouse) {
  // With the leader this makes exactly 200 alive, and 200 is still too few for a summons.
  for (int i = 0; i < 199; ++i) Join(kOuter);
  NianCalamityResult result;
  ASSERT_EQ(RoleManager::Instance().CountAliveRoles(), 200);
  EXPECT_FALSE(Shrine::TryTriggerNianCalamity(false, result));
  EXPECT_EQ(notices.lastTip(), "当今天下人口已不足两百，无需再唤年兽降世。");

  // This local list hides the fixture's mainHouse id, so the branch is named through the clan's
  // genealogy in the loop.
  std::vector<RoleBasic*> mainHouse;
  for (int i = 0; i < 40; ++i) mainHouse.push_back(&Join(clan.officialGenealogyId()));
  // True asks to spare the main house, which has to be paid for. With an empty purse the summons
  // fails and nobody dies.
  EXPECT_FALSE(Shrine::TryTriggerNianCalamity(true, result));
  EXPECT_EQ(notices.lastTip(), "元宝不足");
  ItemProtocol::AddItem(GlobalDefines::item_元宝_ID, 20);
  Shrine::GmSetNianProgress(40);
  ASSERT_TRUE(Shrine::TryTriggerNianCalamity(true, result));
  // Sparing the main house costs the whole 20, and all the deaths must then fall on the other
  // branches.
  EXPECT_EQ(Yuanbao(), 0);
  EXPECT_EQ(result.MainHouseDead, 0);
  EXPECT_EQ(result.TotalDead, result.OuterServantDead);
  EXPECT_GT(result.TotalDead, 0);
  for (const RoleBasic* member : mainHouse) EXPECT_FALSE(member->isDead());
  // A summons also empties the bar, here from 40, just as a strike that came by itself does.
  EXPECT_EQ(Shrine::GetNianProgress(), 0);
}

TEST_F(ShrineTest, TheShrineComesBackFromTheSave) {
  Shrine::SetWorship(kMatchmaker);
  FamilyEnshrineManager::Instance().AddProgress(100);
  Shrine::TryManifest(kMatchmaker);
  Shrine::GmSetNianProgress(37);
  msg::GameMainData root;
  FamilyEnshrineManager::Instance().Save(root);
  // The live state is changed after saving, so the values checked below can come from the loaded
  // message alone.
  Shrine::CancelWorship();
  Shrine::GmSetNianProgress(0);

  FamilyEnshrineManager::Instance().Load(root);
  EXPECT_EQ(Shrine::GetWorshipGodId(), kMatchmaker);
  EXPECT_EQ(Shrine::GetNianProgress(), 37);
  EXPECT_EQ(Shrine::GetManifestRemainYears(kMatchmaker), 5);

  msg::GameMainData fresh;
  // Loading a message without a shrine save creates an empty one inside it. The bar then reads 0,
  // and not the 37 left from the load before.
  FamilyEnshrineManager::Instance().Load(fresh);
  EXPECT_TRUE(fresh.has_family_enshrine_save());
  EXPECT_EQ(Shrine::GetNianProgress(), 0);
}

}  // namespace
}  // namespace qelmara
