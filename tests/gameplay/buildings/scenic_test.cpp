/*
 * Exercises scenic sites through a full cycle: study tours, the two upgrade ladders, industry
 * binding and exploring. Tourists are put on a site's roster, settled either by the player's paid
 * call or at the year's end, and the site is then stamped with the turn so that it is not settled
 * again that year. The fixture acts as the component's presenter and keeps the settlement list it
 * is shown. The temple belongs to the player and the other site to nobody, which separates what
 * needs ownership from what does not. Most tests set the turn themselves, because tours and
 * refills begin in turn 2.
 */
#include <limits>

#include "config/tables/tb_build_area.h"
#include "config/tables/tb_build_main.h"
#include "config/tables/tb_building.h"
#include "config/tables/tb_historic_scenic_explore_flavor.h"
#include "config/tables/tb_historic_scenic_explore_reward.h"
#include "config/tables/tb_historic_scenic_level_single.h"
#include "config/tables/tb_historic_scenic_study_single.h"
#include "config/tables/tb_item.h"
#include "config/tables/tb_role_chronicle_study_tour.h"
#include "core/global_defines.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/buildings/scenic/build_historic_scenic.h"
#include "gameplay/buildings/scenic/build_historic_scenic_component.h"
#include "support/worlds/estate_fixture.h"

namespace qelmara {
namespace {

using namespace economy;
using cfg::AttrType;
using cfg::HistorySubType;

constexpr int kFamenTemple = 5001000;
constexpr int kLoulan = 5002000;
constexpr int kTeaCake = 40001;

class ScenicTest : public EstateFixture, public IHistoricScenicPresenter {
 protected:
  ScenicTest() {
    for (const int site : {kFamenTemple, kLoulan}) {
      AddRows<cfg::TbBuildMain>({{.Id = site, .BuildType = cfg::BuildType::名胜古迹}});
      for (int level = 1; level <= 3; ++level)
        AddRows<cfg::TbBuilding>({{.Id = site + level, .MainId = site, .Lv = level}});
    }
    // The third number is how many explorations a refill grants and the pair is the price of
    // leaving that level. The top row has no price because nothing follows it.
    SetRows<cfg::TbHistoricScenicLevelSingle>({{1, 10, 1, {1, 300}}, {2, 20, 2, {1, 600}}, {3, 30, 3}});
    // Restore level, tourists the site can take, and the price of the next restore level.
    SetRows<cfg::TbHistoricScenicStudySingle>({{1, 1, {1, 200}}, {2, 2}});
    // One template for each kind of outcome, each on a different art, so whichever outcome is
    // rolled has a template to use.
    SetRows<cfg::TbRoleChronicleStudyTour>({{101, HistorySubType::小机遇, AttrType::书, "抄碑"},
                                            {301, HistorySubType::大机遇, AttrType::射, "学箭"},
                                            {401, HistorySubType::坏机遇, AttrType::数, "被骗"}});
    AddRows<cfg::TbItem>({{.Id = kTeaCake, .Name = "团茶", .Quality = 3, .Type = cfg::ItemType::物资, .MaxLimit = 99}});
    temple = MakeSite(kFamenTemple, &player);
    loulan = MakeSite(kLoulan, nullptr);
    buildings.historicScenicComponent().ForceUpdate();
    buildings.historicScenicComponent().SetPresenter(this);
    GameTurnManager::Instance().SetTurn(2);
  }
  // The component is reached through the base fixture, which is torn down after this class, so it
  // must not keep a pointer to this object.
  ~ScenicTest() override { buildings.historicScenicComponent().SetPresenter(nullptr); }

  BuildHistoricScenic* MakeSite(int templateId, Family* owner) {
    BuildBasic& site = AddBuilding(owner, templateId);
    auto* scenic = buildings.GetHistoricScenicBuild(site.unitId());
    scenic->historicScenicComponent().set_restore_level(1);
    // Leaves the site due for a tour from the start.
    scenic->SetLastStudyIndex(-999);
    AddRows<cfg::TbBuildArea>({{.UnitId = site.unitId(), .TemplateId = templateId}});
    return scenic;
  }
  RoleBasic& Tourist(BuildHistoricScenic& site) {
    RoleBasic& member = AddClanMember(player, {.age = 15});
    site.AddStudyRoleId(member.id());
    return member;
  }
  // Sums the six arts, so a test can measure a gain or loss without knowing which art the outcome
  // touched.
  static int ArtsSum(const RoleBasic& role) {
    int sum = 0;
    for (const AttrType art : {AttrType::礼, AttrType::乐, AttrType::射, AttrType::御, AttrType::书, AttrType::数})
      sum += role.GetAttr(art);
    return sum;
  }

  void ShowStudyTourSettlement(const std::vector<StudyTourSettleInfo>& settleList) override { shown = settleList; }

  BuildHistoricScenic* temple = nullptr;
  BuildHistoricScenic* loulan = nullptr;
  std::vector<StudyTourSettleInfo> shown;
  BuildHistoricScenicComponent& index = buildings.historicScenicComponent();
};

TEST_F(ScenicTest, APerfectTourSendsEveryTouristBackBetterAndSettlesTheSiteForTheYear) {
  GameTurnManager::Instance().SetTurn(1);
  RoleBasic& first = Tourist(*temple);
  RoleBasic& second = Tourist(*loulan);
  // A tourist is waiting, but turn 1 is too early; the call for all sites then reports that there
  // is nobody to settle.
  EXPECT_FALSE(index.CanStudyTour(temple->unitId()));
  BuildProtocol::HistoricScenicStartStudyAll(true);
  EXPECT_EQ(screen.lastTip(), "本年度不存在游历子弟");

  GameTurnManager::Instance().SetTurn(2);
  EXPECT_EQ(index.CountPendingStudyTourRoles(), 2);
  // Twelve tourists cost 10, while the two below cost 2, taking 5 down to 3. That fits a price of
  // one each with a ceiling of 10.
  EXPECT_EQ(BuildProtocol::GetPerfectStudyTourCost(12).Count, 10);
  items.AddItem(2, 5);
  const int before[] = {ArtsSum(first), ArtsSum(second)};
  BuildProtocol::HistoricScenicStartStudyAll(true);
  EXPECT_EQ(items.GetCount(2), 3);

  ASSERT_EQ(shown.size(), 2u);
  // The temple is settled before the other site, and the comparisons by position below depend on
  // that order.
  EXPECT_EQ(shown[0].RoleId, first.id());
  for (const StudyTourSettleInfo& back : shown) EXPECT_NE(back.SubType, HistorySubType::坏机遇);
  // A great outcome adds 2 to one art and a small one adds 1; the paid tour rules out the bad one.
  EXPECT_EQ(ArtsSum(first) - before[0], shown[0].SubType == HistorySubType::大机遇 ? 2 : 1);
  EXPECT_EQ(ArtsSum(second) - before[1], shown[1].SubType == HistorySubType::大机遇 ? 2 : 1);
  EXPECT_EQ(shown[0].Entry.study_tour().build_unit_id(), temple->unitId());
  EXPECT_EQ(first.MainInfo().chronicle_list_size(), 1);
  EXPECT_TRUE(temple->studyRoleIdList().empty());
  EXPECT_EQ(temple->lastStudyIndex(), 2);

  // The year's end finds nothing left to settle at either site.
  loulan->AddStudyRoleId(second.id());
  EXPECT_FALSE(index.CanStudyTour(loulan->unitId()));
  buildings.GameTurnEnd();
  EXPECT_EQ(second.MainInfo().chronicle_list_size(), 1);
}

TEST_F(ScenicTest, TheYearsEndSettlesDueToursAndAnOutcomeWithoutTemplatesStillStampsTheSite) {
  RoleBasic& tourist = Tourist(*temple);
  const int before = ArtsSum(tourist);
  buildings.GameTurnEnd();
  ASSERT_EQ(tourist.MainInfo().chronicle_list_size(), 1);
  // An unpaid tour can end in any of the three ways, so the expected change is taken from the
  // outcome recorded in the chronicle: -1, 1 or 2.
  const auto outcome = static_cast<HistorySubType>(tourist.MainInfo().chronicle_list(0).study_tour().opportunity());
  EXPECT_EQ(ArtsSum(tourist) - before, outcome == HistorySubType::坏机遇   ? -1
                                       : outcome == HistorySubType::小机遇 ? 1
                                                                           : 2);
  EXPECT_EQ(loulan->lastStudyIndex(), 2);  // empty rosters only get their turn stamped

  // With no templates there is nothing to record, but the roster must still be emptied and the
  // turn stamped, or the same tour would come up again.
  SetRows<cfg::TbRoleChronicleStudyTour>({});
  GameTurnManager::Instance().SetTurn(3);
  Tourist(*temple);
  EXPECT_TRUE(index.SettleStudyTour(temple->unitId(), false).empty());
  EXPECT_TRUE(temple->studyRoleIdList().empty());
  EXPECT_EQ(temple->lastStudyIndex(), 3);
  int turnsLeft = -1;
  EXPECT_FALSE(index.CheckCanDispatchStudyTour(temple->unitId(), turnsLeft));
  // Toured in turn 3 and asked in turn 3, so the whole interval of 1 is still to run. The starting
  // value of -1 shows that the call really wrote an answer.
  EXPECT_EQ(turnsLeft, 1);
}

// A damaged slot can hold the last tour's year at either integer limit; the years since and left must not wrap.
TEST_F(ScenicTest, ALastTourAtTheIntegerLimitDoesNotWrapTheYears) {
  int turnsLeft = -1;
  // In turn 2 the years since are 2 + 2147483648 = 2147483650, too large for a 32-bit int;
  // wrapped, the sum would turn negative and the site would look freshly toured.
  temple->SetLastStudyIndex(std::numeric_limits<int>::min());
  EXPECT_TRUE(index.CheckCanDispatchStudyTour(temple->unitId(), turnsLeft));
  EXPECT_EQ(turnsLeft, 0);
  temple->SetLastStudyIndex(std::numeric_limits<int>::max());
  EXPECT_FALSE(index.CheckCanDispatchStudyTour(temple->unitId(), turnsLeft));
  // Subtracting the current turn before adding the interval keeps this expression within int;
  // adding the interval to the maximum first would overflow.
  EXPECT_EQ(turnsLeft, std::numeric_limits<int>::max() - 2 + GlobalDefines::名胜古迹游历间隔);
}

TEST_F(ScenicTest, BothLaddersNeedTheSiteAndPayTheCurrentStep) {
  items.AddItem(1, 1000);
  // Nobody owns this site, so the upgrade is refused even though the price could be paid.
  BuildProtocol::UpgradeHistoricScenicLevel(loulan->unitId());
  EXPECT_EQ(screen.lastTip(), "需要占据后才可升级");
  BuildProtocol::UpgradeHistoricScenicLevel(temple->unitId());
  EXPECT_EQ(temple->level(), 2);
  EXPECT_EQ(items.GetCount(1), 700);  // the level-1 row's price
  EXPECT_EQ(screen.lastTip(), "升级成功");
  // Jumps straight to the top level without paying, so the next call meets the cap and the balance
  // stays at 700.
  temple->SetBuildLv(3);
  BuildProtocol::UpgradeHistoricScenicLevel(temple->unitId());
  EXPECT_EQ(screen.lastTip(), "已达最高等级");

  BuildProtocol::UpgradeHistoricScenicRestoreLevel(temple->unitId());
  EXPECT_EQ(temple->restoreLevel(), 2);
  EXPECT_EQ(temple->studyCapacity(), 2);
  // 700 less the 200 of restore level 1; the refused upgrade took nothing.
  EXPECT_EQ(items.GetCount(1), 500);
  BuildProtocol::UpgradeHistoricScenicRestoreLevel(temple->unitId());
  EXPECT_EQ(screen.lastTip(), "已达最高等级");
  BuildProtocol::UpgradeHistoricScenicLevel(999999);
  EXPECT_EQ(screen.lastTip(), "名胜古迹不存在");
}

TEST_F(ScenicTest, ABindingMovesFromTheSiteThatHeldIt) {
  BuildProtocol::ChangeHistoricScenicBindIndustry(loulan->unitId(), kFarm);
  BuildProtocol::ChangeHistoricScenicBindIndustry(temple->unitId(), kFarm);
  EXPECT_EQ(loulan->bindIndustryNode(), 0);
  EXPECT_EQ(index.IsIndustryBoundByHistoricScenic(kFarm), temple->unitId());
  // Binding the same industry again must neither act as a toggle nor let the site clear itself as
  // the previous holder. Passing 0 is what releases it.
  BuildProtocol::ChangeHistoricScenicBindIndustry(temple->unitId(), kFarm);
  EXPECT_EQ(temple->bindIndustryNode(), kFarm);
  BuildProtocol::ChangeHistoricScenicBindIndustry(temple->unitId(), 0);
  EXPECT_EQ(index.IsIndustryBoundByHistoricScenic(kFarm), std::nullopt);
}

TEST_F(ScenicTest, RefillsReplaceWhatIsLeftAndBeginInTheSecondYear) {
  GameTurnManager::Instance().SetTurn(1);
  // A refill comes by chance, so many starts are needed before a count of 0 means that refills are
  // closed in turn 1.
  for (int year = 0; year < 500; ++year) index.GameTurnStart();
  EXPECT_EQ(temple->exploreTimes(), 0);

  GameTurnManager::Instance().SetTurn(2);
  temple->SetBuildLv(3);
  temple->historicScenicComponent().set_explore_times(2);
  // Stops at the first refill, with 2000 as a bound so that the test cannot hang. Level 3 grants
  // 3, so replacing gives 3 where adding to the 2 left would give 5.
  for (int year = 0; year < 2000 && temple->exploreTimes() == 2; ++year) index.GameTurnStart();
  EXPECT_EQ(temple->exploreTimes(), 3);
}

TEST_F(ScenicTest, ExploringFindsWeightedRewardsAndExploringAllMergesThem) {
  // The second row has weight 0 and cannot be drawn, so each exploration surely yields 2 cakes.
  SetRows<cfg::TbHistoricScenicExploreReward>({{1, {kTeaCake, 2}, 3}, {2, {kTeaCake, 1}, 0}});
  temple->historicScenicComponent().set_explore_times(3);
  BuildProtocol::StartExplore(temple->unitId());
  EXPECT_EQ(temple->exploreTimes(), 2);
  EXPECT_EQ(items.GetCount(kTeaCake), 2);
  ASSERT_EQ(screen.rewards.size(), 1u);
  EXPECT_EQ(screen.rewards[0].extraStr, "寻幽探秘，竟然有：<color=#AE4A4A>[团茶]</color>");

  SetRows<cfg::TbHistoricScenicExploreFlavor>({{1, "古塔檐下掏出了："}});
  // The two attempts left bring 2 cakes each, shown as one reward of 4 rather than two; with the 2
  // from before the bag holds 6.
  BuildProtocol::StartExploreAll(temple->unitId());
  EXPECT_EQ(temple->exploreTimes(), 0);
  EXPECT_EQ(items.GetCount(kTeaCake), 6);
  ASSERT_EQ(screen.rewards.size(), 2u);
  EXPECT_EQ(screen.rewards[1].rewards, (std::vector<cfg::IdCount>{{kTeaCake, 4}}));
  EXPECT_EQ(screen.rewards[1].extraStr, "古塔檐下掏出了：<color=#AE4A4A>[团茶]</color>");

  // A reward the item table lacks is named by its id.
  SetRows<cfg::TbHistoricScenicExploreReward>({{1, {777, 1}, 1}});
  temple->historicScenicComponent().set_explore_times(1);
  BuildProtocol::StartExplore(temple->unitId());
  ASSERT_EQ(screen.rewards.size(), 3u);
  EXPECT_EQ(screen.rewards[2].extraStr, "古塔檐下掏出了：<color=#72655B>[777]</color>");

  // Weights that sum to nothing make a single attempt a silent no-op.
  SetRows<cfg::TbHistoricScenicExploreReward>({{1, {kTeaCake, 2}, 0}});
  temple->historicScenicComponent().set_explore_times(1);
  BuildProtocol::StartExplore(temple->unitId());
  // Nothing could be drawn, so the attempt is not used up.
  EXPECT_EQ(temple->exploreTimes(), 1);
}

}  // namespace
}  // namespace qelmara
