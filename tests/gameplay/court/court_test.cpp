#include "config/enums/joyful_brief_type.h"
#include "config/tables/tb_court_donate.h"
#include "config/tables/tb_court_main.h"
#include "config/tables/tb_court_rank.h"
#include "config/tables/tb_court_task.h"
#include "core/event_manager.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/court/court_event.h"
#include "gameplay/court/court_manager.h"
#include "gameplay/court/court_protocol.h"
#include "gameplay/court/court_ui_helper.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/progress/feature_unlock_manager.h"
#include "messages/joyful_news.h"
#include "messages/save/main.h"
#include "support/worlds/estate_fixture.h"

namespace qelmara {
namespace {

// Rank 5 has no task, rank 3 a single one, rank 2 and 9 two each.
class CourtTest : public EstateFixture {
 protected:
  CourtTest() {
    SetRows<cfg::TbCourtRank>(
        {{9, 9, 1, 10, 4}, {8, 8, 2, 10, 0}, {5, 5, 0, 0, 0}, {3, 3, 1, 10, 10}, {2, 2, 1, 10, 0}});
    SetRows<cfg::TbCourtMain>(
        {{1, 1, "正一品", 0, "大学士", 50, 30}, {2, 2, "正二品", 0, "", 20, 0}, {9, 9, "正九品", 0, "主簿", 3, 5}});
    SetRows<cfg::TbCourtTask>({{91, 9, "誊录户籍", "重造黄册", "小", "大", "宝"},
                               {92, 9, "稽核仓粮", "盘点仓廪", "", "", ""},
                               {31, 3, "巡按刑狱", "录囚问冤", "", "", ""},
                               {21, 2, "主持会试", "拔取英才", "", "", ""},
                               {22, 2, "清丈田亩", "编鱼鳞册", "", "", ""}});
    SetRows<cfg::TbCourtDonate>({{1, {1, 300}, 5}, {2, {1, 0}, 3}, {3, {2, 5}, 0}});
    FeatureUnlockManager::Instance().Unlock(FeatureUnlockDefines::KejuCourt);
  }

  RoleBasic& Official(int rank, int age = 30) {
    RoleBasic& member = AddClanMember(player, {.age = age});
    EXPECT_TRUE(court.AddOfficial(member.id(), OfficialType::Civil, rank));
    return member;
  }
  msg::OfficialInfo& Info(const RoleBasic& role) { return *court.GetOfficialInfo(role.id()); }

  CourtManager& court = CourtManager::Instance();
  std::vector<CourtEvent> events;
  Subscription onCourt = Subscribe<CourtEvent>([this](const CourtEvent& e) { events.push_back(e); });
};

TEST_F(CourtTest, AppointmentClampsTheRankAndRefusesASecondOffice) {
  const RoleBasic& top = Official(0);
  EXPECT_EQ(Info(top).rank(), 1);
  EXPECT_EQ(Info(top).task_id(), 0);
  const RoleBasic& bottom = Official(12);
  EXPECT_EQ(Info(bottom).rank(), 9);
  EXPECT_THAT(Info(bottom).task_id(), testing::AnyOf(91, 92));

  EXPECT_FALSE(court.AddOfficial(bottom.id(), OfficialType::Military, 2));
  EXPECT_EQ(Info(bottom).rank(), 9);
  EXPECT_EQ(Info(bottom).type(), msg::OfficialType::civil);

  // A rank without tasks keeps none until a year start finds one.
  const RoleBasic& idle = Official(5);
  EXPECT_EQ(Info(idle).task_id(), 0);
  SetRows<cfg::TbCourtTask>({{51, 5, "修撰府志", "", "", "", ""}});
  court.GameTurnStart();
  EXPECT_EQ(Info(idle).task_id(), 51);
}

TEST_F(CourtTest, ADonationFillsTheTaskOnceAndEarnsOneMerit) {
  RoleBasic& clerk = Official(9);
  Info(clerk).set_task_id(91);
  Info(clerk).set_task_progress(8);
  items.AddItem(1, 1000);
  EXPECT_TRUE(court.CanOfficialDonateForRedDot(clerk.id()));

  std::string flatter;
  ASSERT_TRUE(CourtProtocol::DonateTask(clerk.id(), CourtManager::DonateIdSmallCopper, flatter));
  EXPECT_EQ(flatter, "小");
  EXPECT_EQ(Info(clerk).task_progress(), 10);
  EXPECT_EQ(Info(clerk).merit(), 1);
  EXPECT_EQ(items.GetCount(1), 700);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].eventType, CourtEvent::EventType::DonateTask);

  // The task is full until the year end gives a new one.
  EXPECT_FALSE(court.CanDonate(clerk.id()));
  EXPECT_FALSE(CourtProtocol::DonateTask(clerk.id(), CourtManager::DonateIdSmallCopper, flatter));
  EXPECT_EQ(items.GetCount(1), 700);
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(CourtTest, DonationsRefuseWhatTheyCannotDoAndChargeNothingForThat) {
  RoleBasic& clerk = Official(9);
  std::string flatter = "old";
  // No copper: the item service says so and the record stays.
  EXPECT_FALSE(CourtProtocol::DonateTask(clerk.id(), CourtManager::DonateIdSmallCopper, flatter));
  EXPECT_EQ(flatter, "");
  EXPECT_FALSE(screen.lastTip().empty());
  EXPECT_EQ(Info(clerk).task_progress(), 0);
  // With no copper and no yuanbao only the free row could be paid, and that never lights the dot.
  EXPECT_FALSE(court.CanOfficialDonateForRedDot(clerk.id()));
  // A donation that adds nothing, and one that does not exist.
  items.AddItem(2, 50);
  EXPECT_FALSE(CourtProtocol::DonateTask(clerk.id(), CourtManager::DonateIdYuanbao, flatter));
  EXPECT_FALSE(CourtProtocol::DonateTask(clerk.id(), 7, flatter));
  EXPECT_EQ(items.GetCount(2), 50);
  // A free row charges nothing and still adds progress.
  ASSERT_TRUE(CourtProtocol::DonateTask(clerk.id(), CourtManager::DonateIdLargeCopper, flatter));
  EXPECT_EQ(Info(clerk).task_progress(), 3);
  // Locked, nobody may donate.
  FeatureUnlockManager::Instance().Load(*std::make_unique<msg::GameMainData>());
  EXPECT_FALSE(court.CanDonate(clerk.id()));
  EXPECT_FALSE(CourtProtocol::DonateTask(clerk.id(), CourtManager::DonateIdLargeCopper, flatter));
}

TEST_F(CourtTest, TheYearEndAdvancesTasksPromotesAndPaysInfluence) {
  RoleBasic& clerk = Official(9);
  Info(clerk).set_task_progress(7);
  RoleBasic& judge = Official(3);
  Info(judge).set_task_progress(10);  // full, and its merit already counted
  RoleBasic& minister = Official(2);
  Info(minister).set_merit(1);
  RoleBasic& idle = Official(5);
  const int influence = FamilyManager::Instance().PlayerInfluence();

  court.GameTurnEnd();
  // Four a year from 7 of 10 completes the task, and that merit promotes in the same year end.
  EXPECT_EQ(Info(clerk).rank(), 8);
  EXPECT_EQ(Info(clerk).merit(), 0);
  EXPECT_EQ(Info(clerk).task_progress(), 0);
  EXPECT_EQ(Info(clerk).task_id(), 0);  // rank 8 has no task row
  // A rank with one task gets it again.
  EXPECT_EQ(Info(judge).rank(), 3);
  EXPECT_EQ(Info(judge).task_id(), 31);
  EXPECT_EQ(Info(judge).task_progress(), 0);
  // From the second rank to the first, where no task is kept.
  EXPECT_EQ(Info(minister).rank(), 1);
  EXPECT_EQ(Info(minister).task_id(), 0);
  EXPECT_TRUE(court.IsTaskCompleted(minister.id()));
  // No merit needed means never promoted; no progress needed means the task is always full.
  EXPECT_EQ(Info(idle).rank(), 5);

  // Influence is counted after the promotions: the new first rank pays 50, ranks without a row nothing.
  EXPECT_EQ(court.GetFamilyTotalInfluencePerYear(), 50);
  EXPECT_EQ(FamilyManager::Instance().PlayerInfluence(), influence + 50);
  const auto& briefs = JoyfulNewsManager::Instance().briefEntryList();
  ASSERT_EQ(briefs.size(), 1);
  EXPECT_EQ(briefs[0].type(), static_cast<int>(cfg::JoyfulBriefType::在朝岁进));
  EXPECT_TRUE(events.empty());
}

TEST_F(CourtTest, ALockedCourtStillAdvancesButPaysNothing) {
  RoleBasic& clerk = Official(9);
  Info(clerk).set_task_progress(7);
  FeatureUnlockManager::Instance().Load(*std::make_unique<msg::GameMainData>());
  const int influence = FamilyManager::Instance().PlayerInfluence();
  court.GameTurnEnd();
  EXPECT_EQ(Info(clerk).rank(), 8);
  EXPECT_EQ(FamilyManager::Instance().PlayerInfluence(), influence);
  EXPECT_TRUE(JoyfulNewsManager::Instance().briefEntryList().empty());
}

TEST_F(CourtTest, AHouseAtItsCapIsNotToldOfInfluenceItCouldNotGain) {
  Official(1);
  FamilyManager& families = FamilyManager::Instance();
  const Family& family = *families.myFamily();
  families.ModifyPlayerInfluence(family.GetInfluenceCap() - family.influence() - 20);
  court.GameTurnEnd();
  // Twenty short of the cap the news tells the twenty that landed.
  ASSERT_EQ(JoyfulNewsManager::Instance().briefEntryList().size(), 1);
  EXPECT_EQ(JoyfulNewsManager::Instance().briefEntryList()[0].extra_name(), "20");
  JoyfulNewsManager::Instance().BeginNewYearBrief();
  court.GameTurnEnd();
  EXPECT_EQ(families.PlayerInfluence(), family.GetInfluenceCap());
  EXPECT_TRUE(JoyfulNewsManager::Instance().briefEntryList().empty());
}

TEST_F(CourtTest, FamilyQueriesOrderTheOfficials) {
  EXPECT_FALSE(court.HasFamilyOfficial());

  std::vector<RoleBasic*> officials;
  for (const auto& [merit, progress] : {std::pair{1, 1}, {1, 5}, {2, 0}, {1, 5}}) {
    RoleBasic& role = Official(9);
    Info(role).set_merit(merit);
    Info(role).set_task_progress(progress);
    officials.push_back(&role);
  }
  std::vector<RoleId> order;
  for (const msg::OfficialInfo* info : court.GetFamilyOfficialsByRank(9)) order.push_back(info->role_id());
  EXPECT_EQ(order,
            (std::vector<RoleId>{officials[2]->id(), officials[1]->id(), officials[3]->id(), officials[0]->id()}));

  Official(2);
  Official(2);
  EXPECT_EQ(court.GetFamilySpySuccessRateSum(), 4 * 5);
  EXPECT_TRUE(court.HasFamilyOfficial());

  // A rival's official counts for the rival only.
  Family& rival = MakeRivalClan();
  ASSERT_TRUE(court.AddOfficial(LeaderOf(rival).id(), OfficialType::Civil, 1));
  EXPECT_TRUE(court.GetFamilyOfficialsByRank(1).empty());
  EXPECT_EQ(court.GetFamilyOfficialsByRank(1, rival.familyId()).size(), 1u);
  EXPECT_EQ(court.GetFamilySpySuccessRateSum(rival.familyId()), 30);

  EXPECT_EQ(CourtManager::GetRankTitleByRank(2), "二品");
  EXPECT_EQ(CourtUIHelper::FormatPromotionOfficialTitleText(9, OfficialType::Civil), "主簿 ・ 文官");
  EXPECT_EQ(CourtUIHelper::FormatAutoProgressText(4), "每年进度 <color=#71A28F><size=32>+4");
}

TEST_F(CourtTest, RankChangesAreCommands) {
  RoleBasic& clerk = Official(9);
  Info(clerk).set_merit(3);
  EXPECT_TRUE(CourtProtocol::SetOfficialRank(clerk.id(), 2));
  EXPECT_EQ(Info(clerk).rank(), 2);
  EXPECT_EQ(Info(clerk).merit(), 0);
  EXPECT_THAT(Info(clerk).task_id(), testing::AnyOf(21, 22));
  EXPECT_FALSE(CourtProtocol::SetOfficialRank(LeaderOf(player).id(), 3));
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].eventType, CourtEvent::EventType::SetOfficialRank);
}

TEST_F(CourtTest, TheOfficesSurviveASaveInTheirOrder) {
  RoleBasic& second = Official(2);
  RoleBasic& clerk = Official(9);
  Info(clerk).set_merit(1);
  Info(clerk).set_task_progress(6);
  auto data = std::make_unique<msg::GameMainData>();
  court.Save(*data);
  court.ResignOfficial(second.id());
  court.ResignOfficial(clerk.id());

  // A record saved twice keeps the later copy.
  msg::OfficialInfo again = data->court_module().court_info().officialinfo(0);
  again.set_merit(2);
  *data->mutable_court_module()->mutable_court_info()->add_officialinfo() = again;
  court.Load(*data);
  EXPECT_EQ(Info(clerk).merit(), 1);
  EXPECT_EQ(Info(clerk).task_progress(), 6);
  EXPECT_EQ(Info(second).merit(), 2);
  auto resaved = std::make_unique<msg::GameMainData>();
  court.Save(*resaved);
  ASSERT_EQ(resaved->court_module().court_info().officialinfo_size(), 2);
  EXPECT_EQ(resaved->court_module().court_info().officialinfo(0).role_id(), second.id());

  court.Load(*std::make_unique<msg::GameMainData>());
  EXPECT_FALSE(court.IsOfficial(clerk.id()));
}

}  // namespace
}  // namespace qelmara
