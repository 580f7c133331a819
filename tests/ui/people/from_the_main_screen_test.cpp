/*
 * Walks from the main screen to the leader's page, the clan screen and the world list by tapping
 * buttons, as a player would. Screens are closed in reverse order of opening, so each following
 * Tap finds the screen it names.
 */
#include "gameplay/families/family.h"
#include "support/ui/playing_world.h"
#include "support/ui/screen_test.h"
#include "ui/screens/clan/my_family_main_ui.h"
#include "ui/screens/people/role_global_focus_ui.h"
#include "ui/screens/people/role_history_ui.h"
#include "ui/screens/people/role_ui.h"

namespace qelmara {
namespace {

TEST_F(ScreenTest, TheMainScreenLeadsToTheLeaderTheClanAndTheWorld) {
  Launch();
  const PlayingWorld world(*this);
  const RoleId leaderId = world.clan().leaderId();

  Tap(Find(UIDefines::MainUI, "btnp玩家"));
  // ASSERT rather than EXPECT, because the next line dereferences the screen that GetUI returns.
  ASSERT_TRUE(IsShown<RoleUI>());
  EXPECT_EQ(UIManager::Instance().GetUI<RoleUI>()->roleId(), leaderId);
  Tap(Find(UIDefines::RoleUI, "btnp日志"));
  EXPECT_TRUE(IsShown<RoleHistoryUI>());
  Tap(Find(UIDefines::RoleHistoryUI, "btnpClose"));
  Tap(Find(UIDefines::RoleUI, "btnpClose"));

  Tap(Find(UIDefines::MainUI, "btnp家族"));
  ASSERT_TRUE(IsShown<MyFamilyMainUI>());
  Tap(Find(UIDefines::MyFamilyMainUI, "btnp族长"));
  // The clan screen's button must reach the same person as the main screen's button did.
  EXPECT_EQ(UIManager::Instance().GetUI<RoleUI>()->roleId(), leaderId);
  Tap(Find(UIDefines::RoleUI, "btnpClose"));
  Tap(Find(UIDefines::MyFamilyMainUI, "btnp关闭"));

  Tap(Find(UIDefines::MainUI, "btnp寻访"));
  ASSERT_TRUE(IsShown<RoleGlobalFocusUI>());
  TapText("天下");
  EXPECT_TRUE(IsShown<RoleGlobalUI>());
}

}  // namespace
}  // namespace qelmara
