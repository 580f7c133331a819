/*
 * Covers the research side of the estate: spending points on a small tech tree, the effects a
 * level brings, and the researchers whose calligraphy earns the points. The constructor replaces
 * the config tables, and the tests then go through ScienceProtocol for changes and ScienceHelper
 * for answers. Points, tech effects and seats live in shared managers, so each step in a test
 * builds on the balance and levels left by the one before. Two subscriptions record which changes
 * are announced.
 */
#include "config/tables/tb_build_main.h"
#include "config/tables/tb_building_industry_node_main.h"
#include "config/tables/tb_family_level.h"
#include "config/tables/tb_science_research.h"
#include "config/tables/tb_science_tree.h"
#include "gameplay/buildings/science/science_events.h"
#include "gameplay/buildings/science/science_helper.h"
#include "gameplay/buildings/science/science_manager.h"
#include "gameplay/buildings/science/science_protocol.h"
#include "gameplay/roles/role_manager.h"
#include "messages/estate/science.h"
#include "messages/save/main.h"
#include "support/worlds/estate_fixture.h"

namespace qelmara {
namespace {

using namespace economy;
using cfg::ResearchEffectType;

// The root leads to influence, travel and the farm tech; influence and travel both lead to the
// joint node, and the farm tech to the paddy tech. The ghost is linked to nothing, and its name
// matches neither building named below.
constexpr int kRoot = 1, kInfluence = 2, kTravel = 3, kFarmTech = 4, kPaddyTech = 5, kJoint = 6, kGhost = 7;

class ResearchTest : public EstateFixture {
 protected:
  ResearchTest() {
    // Named, so that techs can find them.
    AddRows<cfg::TbBuildMain>(
        {{.Id = kFarm, .Name = "农庄", .BuildType = cfg::BuildType::产业节点, .BuildTurn = 2, .BuildCost = {1, 1000}},
         {.Id = kPaddy, .Name = "水田", .BuildType = cfg::BuildType::原料建筑, .BuildTurn = 1, .BuildCost = {1, 300}}});
    SetRows<cfg::TbBuildingIndustryNodeMain>({{.Id = kFarm,
                                               .NodeType = cfg::IndustryNodeType::家族特产,
                                               .SpecialtyItemId = kRedRice,
                                               .ResourceBuildId = kPaddy,
                                               .NeedProperty = cfg::AttrType::数}});
    // Links are given forward only, in To, so the prerequisites of a node are the nodes that list
    // it. The joint node's MaxLevel of 0 means no limit, since it can be researched at level 0.
    SetRows<cfg::TbScienceTree>({
        Node(kRoot, ResearchEffectType::开馆, 1, 10, {kInfluence, kTravel, kFarmTech}),
        Node(kInfluence, ResearchEffectType::开馆, 3, 20, {kJoint}, 50),
        Node(kTravel, ResearchEffectType::驰行, 2, 30, {kJoint}),
        Node(kFarmTech, ResearchEffectType::建筑, 3, 0, {kPaddyTech}, 0, "农庄"),
        Node(kPaddyTech, ResearchEffectType::建筑, 1, 0, {}, 0, "水田"),
        Node(kJoint, ResearchEffectType::拓土, 0, 5, {}),
        Node(kGhost, ResearchEffectType::建筑, 1, 0, {}, 0, "蜃楼"),
    });
    // Columns are level, calligraphy needed and points per year. Level 3 stands before level 2 on
    // purpose: for calligraphy 9, keeping the last row that fits would give 20 instead of 25.
    SetRows<cfg::TbScienceResearch>({{1, 0, 10}, {3, 8, 25}, {2, 5, 20}, {4, 20, 70}});
    // One researcher allowed at family level 1 is what opens seat 0 without payment.
    SetRows<cfg::TbFamilyLevel>({{.Id = 1, .MaxResearchCount = 1}});
  }

  static cfg::ScienceTree Node(int id, ResearchEffectType effect, int maxLevel, int cost, std::vector<int> to,
                               int influence = 0, std::string name = "科技") {
    return {.Id = id,
            .Nane = std::move(name),
            .MaxLevel = maxLevel,
            .CostPerLevel = cost,
            .To = std::move(to),
            .EffectType = effect,
            .AddInfluence = influence};
  }

  msg::ScienceResearchProgress& progress = ScienceManager::Instance().ResearchProgress();
  // The counters are declared before the subscriptions because members are destroyed in reverse
  // order, so the handlers' targets outlive the handles.
  int pointEvents = 0;
  std::vector<int> seatEvents;
  Subscription onPoints = Subscribe<SciencePointsChangedEvent>([this](const auto&) { ++pointEvents; });
  Subscription onSeats = Subscribe<ScienceResearcherSlotChangedEvent>(
      [this](const auto& event) { seatEvents.push_back(event.slotIndex); });
};

TEST_F(ResearchTest, ResearchChecksInOrderAndSpendsExactlyTheCost) {
  // The influence node fails on two counts, no prerequisite and too few points, and the
  // prerequisite must be the one reported.
  for (const auto& [techId, tip] :
       {std::pair{99, "无效科技"}, {kInfluence, "前置科技未完成"}, {kRoot, "科研点数不足"}}) {
    EXPECT_FALSE(ScienceProtocol::TryResearch(techId));
    EXPECT_EQ(screen.lastTip(), tip);
  }
  // Written straight into the message, which raises no event; neither does spending, so the event
  // count is still 0 after the purchase.
  progress.set_research_points(10);
  EXPECT_TRUE(ScienceProtocol::TryResearch(kRoot));
  EXPECT_EQ(progress.research_points(), 0);
  EXPECT_EQ(pointEvents, 0);
  // The balance is 0 again, so this also shows that the level cap is checked before the price.
  EXPECT_FALSE(ScienceProtocol::TryResearch(kRoot));
  EXPECT_EQ(screen.lastTip(), "已满级");

  // Three levels of fifty influence, each paid for and given at once.
  ScienceProtocol::ModifyResearchPoints(60);
  for (int level = 1; level <= 3; ++level) ASSERT_TRUE(ScienceProtocol::TryResearch(kInfluence));
  EXPECT_EQ(FamilyManager::Instance().PlayerInfluence(), 150);
  // A node with two prerequisites opens once both have a level, finished or not.
  EXPECT_FALSE(ScienceHelper::CanResearchMore(kJoint));
  ScienceProtocol::ModifyResearchPoints(30);
  ASSERT_TRUE(ScienceProtocol::TryResearch(kTravel));
  // The 30 points went on travel and the balance is 0, so CanResearchMore judges levels and
  // prerequisites and not whether the next level can be paid for.
  EXPECT_TRUE(ScienceHelper::CanResearchMore(kTravel)) << "one level of two";
  EXPECT_TRUE(ScienceHelper::CanResearchMore(kJoint));
  // An unlimited node gets the plain cost line, while the one with 3 levels below says that the
  // cost is per level and adds the total.
  EXPECT_EQ(ScienceHelper::FormatTechNotifyContent(ScienceHelper::GetNodeCfg(kJoint), true),
            "每级使家族土地上限 +1\n消耗 5 科研点数");
  EXPECT_EQ(ScienceHelper::FormatTechNotifyContent(ScienceHelper::GetNodeCfg(kInfluence), true),
            "解锁后增加家族威望 50\n每级消耗 20 科研点数（共 3 级）");

  // The balance is already 0, since 60 paid for three levels at 20 and 30 for travel. The result
  // is held at 0, yet the call still raises the third event, one for each ModifyResearchPoints
  // call.
  ScienceProtocol::ModifyResearchPoints(-500);
  EXPECT_EQ(progress.research_points(), 0);
  EXPECT_EQ(pointEvents, 3);
}

TEST_F(ResearchTest, TheLastLevelOfABuildingTechOpensItInThePalette) {
  // 10 points pay for the root; both building techs cost 0, so levels are the only thing between
  // them and the unlock.
  progress.set_research_points(10);
  ASSERT_TRUE(ScienceProtocol::TryResearch(kRoot));
  EXPECT_EQ(ScienceHelper::BuildLockRefusal(kPaddy), "研究科技「水田」后解锁");
  EXPECT_EQ(ScienceHelper::BuildLockRefusal(kMill), std::nullopt);  // no tech gates it
  EXPECT_EQ(ScienceHelper::BuildLockRefusal(kFarm), "研究科技「农庄」后解锁");
  // The paddy is the farm's ResourceBuildId, so its tech leads to the farm node as well.
  EXPECT_EQ(ScienceHelper::GetIndustryNodeIdUnlockedByTech(kPaddyTech), kFarm);  // through its raw building

  for (int level = 1; level <= 2; ++level) ASSERT_TRUE(ScienceProtocol::TryResearch(kFarmTech));
  EXPECT_FALSE(player.IsIndustryNodeUnlock(kFarm));
  EXPECT_TRUE(ScienceHelper::BuildLockRefusal(kFarm).has_value());
  ASSERT_TRUE(ScienceProtocol::TryResearch(kFarmTech));
  EXPECT_TRUE(player.IsIndustryNodeUnlock(kFarm));
  EXPECT_EQ(ScienceHelper::BuildLockRefusal(kFarm), std::nullopt);
  ASSERT_TRUE(ScienceProtocol::TryResearch(kPaddyTech));
  EXPECT_EQ(ScienceHelper::BuildLockRefusal(kPaddy), std::nullopt);
  // Both finished techs lead to the same farm node, which must be listed once and not twice.
  EXPECT_EQ(player.unlockBuildIndustryNodeIdList().size(), 1u);  // a set
}

TEST_F(ResearchTest, TravelRaisesTheActionPointsAndTheirCeilingAtOnce) {
  progress.set_research_points(100);
  ASSERT_TRUE(ScienceProtocol::TryResearch(kRoot));
  RoleManager& roles = RoleManager::Instance();
  const int ceiling = roles.GetMaxAP();
  // Starting from full points makes both effects visible: if only the ceiling rose, ap would stay
  // one short of it below.
  roles.ResetAP();
  ASSERT_TRUE(ScienceProtocol::TryResearch(kTravel));
  EXPECT_EQ(roles.GetMaxAP(), ceiling + 1);
  EXPECT_EQ(roles.ap(), ceiling + 1);
}

TEST_F(ResearchTest, SeatsOpenByLevelOrInOrderForYuanbao) {
  EXPECT_TRUE(ScienceHelper::IsResearcherSlotUnlocked(0));
  // Seat 1 is still closed, and a seat cannot be opened ahead of the one before it. Valid seats
  // are 0 to 2.
  EXPECT_FALSE(ScienceProtocol::TryUnlockResearcherSlot(2));
  EXPECT_EQ(screen.lastTip(), "请先解锁前一个研究员席位");
  EXPECT_FALSE(ScienceProtocol::TryUnlockResearcherSlot(0));
  EXPECT_EQ(screen.lastTip(), "席位已解锁");
  EXPECT_FALSE(ScienceProtocol::TryUnlockResearcherSlot(3));
  EXPECT_EQ(screen.lastTip(), "无效席位");
  items.AddItem(2, 25);
  EXPECT_TRUE(ScienceProtocol::TryUnlockResearcherSlot(1));
  // 25 went in and 5 is left, so the seat took 20; the refused attempts above cost nothing.
  EXPECT_EQ(items.GetCount(2), 5);
  EXPECT_FALSE(ScienceProtocol::AppointResearcher(2, player.leaderId()));
  EXPECT_EQ(screen.lastTip(), "席位未解锁");
  EXPECT_FALSE(ScienceProtocol::AppointResearcher(0, AddClanMember(player, {.age = 10}).id()));
  EXPECT_EQ(screen.lastTip(), "未成年不可任研究员");
}

TEST_F(ResearchTest, AppointingMovesPeopleBetweenDutiesAndTheyEarnByCalligraphy) {
  // Opens the seat directly in the message, which avoids the price and the order rule tested
  // above.
  progress.mutable_researcher_list(1)->set_unlock(true);
  BuildIndustryNode& farm = OwnFarm();
  RoleBasic& steward = AddClanMember(player);
  BuildProtocol::AddLeader(farm.unitId(), steward.id());
  // Adds the difference to the generated value, so calligraphy is exactly 9 whatever the member
  // started with.
  steward.ModifyAttr(cfg::AttrType::书, 9 - steward.BaseProperty().calligraphy());

  ASSERT_TRUE(ScienceProtocol::AppointResearcher(1, steward.id()));
  EXPECT_FALSE(farm.hasLeader());
  EXPECT_EQ(steward.researcherSlotIndex(), 1);
  seatEvents.clear();
  ASSERT_TRUE(ScienceProtocol::AppointResearcher(0, steward.id()));
  // The old seat is emptied and announced first, then the new one. The list was cleared so that
  // the first appointment does not show up here; an npc_id of 0 marks an empty seat.
  EXPECT_EQ(seatEvents, (std::vector<int>{1, 0}));
  EXPECT_EQ(progress.researcher_list(1).npc_id(), 0);

  // Calligraphy 9 reaches the rows of levels 1 to 3 in any order of the file; the highest level wins.
  EXPECT_EQ(ScienceHelper::GetResearcherBonus(9)->AddValue, 25);
  EXPECT_EQ(ScienceHelper::GetResearcherBonus(-1), nullptr);
  ScienceManager::Instance().GameTurnEnd();
  EXPECT_EQ(progress.research_points(), 25);

  // What a save keeps comes back, and a dead holder earns nothing but keeps the seat.
  msg::GameMainData root;
  ScienceManager::Instance().Save(root);
  // Gives the saved copy one seat more than Save wrote; loading must still end with three.
  root.mutable_science_module()->mutable_research_progress()->add_researcher_list();
  ScienceManager::Instance().Load(root);
  msg::ScienceResearchProgress& loaded = ScienceManager::Instance().ResearchProgress();
  EXPECT_EQ(loaded.researcher_list_size(), 3);
  EXPECT_EQ(loaded.researcher_list(0).npc_id(), steward.id());
  steward.SetDeath();
  EXPECT_EQ(ScienceHelper::CalcAnnualResearchPoints(), 0);
  EXPECT_EQ(loaded.researcher_list(0).npc_id(), steward.id());
}

}  // namespace
}  // namespace qelmara
