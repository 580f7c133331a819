/*
 * Covers building goals and their rewards. Progress is computed from the buildings the player owns
 * at the moment of asking, while the collected rewards are a list of ids that goes through a save.
 */
#include <gmock/gmock.h>

#include "config/tables/tb_achievenment_build.h"
#include "gameplay/buildings/kinds/build_resource.h"
#include "gameplay/progress/achievement_build_helper.h"
#include "gameplay/progress/guide_red_dot_manager.h"
#include "gameplay/progress/guide_red_dot_protocol.h"
#include "messages/save/main.h"
#include "support/test_tables.h"
#include "support/worlds/estate_fixture.h"

namespace qelmara {
namespace {

using Goal = cfg::AchievenmentBuildType;
using Missions = EstateFixture;

TEST_F(Missions, CountOnlyThePlayersFinishedBuildings) {
  // A target of 0 still needs one building: with an unfinished farm and a rival's farm the goal
  // stays open, and the first finished farm of the player closes it.
  const cfg::AchievenmentBuild farm{.AchievementType = Goal::建造农庄, .Target = 0};
  Own(economy::kFarm, {.built = false});
  AddBuilding(&MakeRivalClan(), economy::kFarm);
  EXPECT_FALSE(AchievementBuildHelper::GetProgress(&farm).done);
  Own(economy::kFarm);
  EXPECT_TRUE(AchievementBuildHelper::GetProgress(&farm).done);

  const BuildUnitId first = Own(economy::kPaddy, {.level = 4});
  Own(economy::kPaddy, {.level = 6});
  const cfg::AchievenmentBuild paddies{.AchievementType = Goal::建造水田, .Target = 3};
  const cfg::AchievenmentBuild upgraded{.AchievementType = Goal::升级水田, .Target = 3};
  // Both paddies count towards building, but just one of the levels 4 and 6 counts as upgraded.
  EXPECT_EQ(AchievementBuildHelper::GetProgress(&paddies).current, 2);
  EXPECT_EQ(AchievementBuildHelper::GetProgress(&upgraded).current, 1);
  // With two finished paddies the search returns the one added first.
  EXPECT_EQ(AchievementBuildHelper::FindCompletedResource(economy::kPaddy)->unitId(), first);
}

TEST_F(Missions, PayOnceEvenAcrossASaveAndNeverForAnUnknownId) {
  SetRows<cfg::TbAchievenmentBuild>({{.Id = 7, .Reward = {1, 300}}});
  GuideRedDotProtocol::MarkAchievenmentBuildGet(7);
  // No row has the id 8, so nothing is paid and the id stays out of the saved list.
  GuideRedDotProtocol::MarkAchievenmentBuildGet(8);

  msg::GameMainData root;
  GuideRedDotManager::Instance().Save(root);
  EXPECT_THAT(root.guide_reddot_module().achievenment_build_get_list(), testing::ElementsAre(7));
  GuideRedDotManager::Instance().Load(root);
  // The id came back with the load, so this call pays nothing: the count stays 300 and there is a
  // single tip.
  GuideRedDotProtocol::MarkAchievenmentBuildGet(7);
  EXPECT_EQ(items.GetCount(1), 300);
  EXPECT_THAT(screen.tips, testing::ElementsAre(testing::StartsWith("获得 300")));
}

}  // namespace
}  // namespace qelmara
