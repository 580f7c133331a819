/*
 * Checks that an open war blocks the year's end and that fighting it from the main screen's war
 * entry clears it. The war and both armies are set up directly, then everything from the refused
 * year to the battle's result goes through taps.
 */
#include "core/turn/game_turn_manager.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/rival_clans/war/family_army_helper.h"
#include "gameplay/rival_clans/war/family_war_defines.h"
#include "gameplay/rival_clans/war/family_war_protocol.h"
#include "gameplay/roles/role_manager.h"
#include "support/test_people.h"
#include "support/ui/playing_world.h"
#include "support/ui/screen_test.h"
#include "ui/screens/clan/war/battle_ui.h"
#include "ui/screens/main/main_ui.h"

namespace qelmara {
namespace {

class WarRoadTest : public ScreenTest {
 protected:
  WarRoadTest() { Launch(); }
};

TEST_F(WarRoadTest, AnOpenWarHoldsTheYearUntilItsBattleIsFoughtFromTheWarList) {
  const PlayingWorld world(*this);
  // Unspent action points raise a question of their own at the year's end; with none left, the
  // war's notice can be the one that answers.
  SetActionPoints(0);
  Family* invader = FamilyManager::Instance().GetNpcFamilies().front();
  const FamilyId invaderId = invader->familyId();
  ASSERT_TRUE(FamilyWarProtocol::StartSystemWar(invaderId, FamilyWarDefines::WarType_邻族犯境));
  FamilyArmyHelper::SetTroopCount(invader, 0);
  FamilyArmyHelper::SetTroopCount(&world.clan(), 80);

  Tap(UIDefines::MainUI, "btnp下一回合");
  EXPECT_TRUE(Sees("尚有未完成的战争"));
  TapText("确定");
  // Confirming the notice only closes it; the turn must not have moved.
  EXPECT_EQ(CurrentTurn(), 1);

  ASSERT_TRUE(Sees("抵御犯境-" + invader->fullName()));
  Tap(UIDefines::MainUI, "btnp战争");
  ASSERT_TRUE(IsShown<BattleUI>());
  Tap(UIDefines::BattleUI, "btnp战斗开始");
  EXPECT_TRUE(Sees("尚未安排大将与先锋，是否仍要开战？"));
  TapText("确定");
  // The invader has no troops, so there is nothing to play back.
  Tap(UIDefines::BattleUI, "btnp战斗结果");
  EXPECT_FALSE(IsShown<BattleUI>());
  EXPECT_TRUE(Sees("击退犯境，邻族赔偿 30,000 铜币"));
  EXPECT_TRUE(FamilyWarProtocol::CollectActiveWars().empty());
  // The war must be gone from the screen as well as from the protocol's list.
  EXPECT_FALSE(Sees("抵御犯境-" + invader->fullName()));
}

}  // namespace
}  // namespace qelmara
