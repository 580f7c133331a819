/*
 * Tests the lists in which people are looked up and picked: the world list, the favourites and the
 * small pickers. SetUp launches the game and starts a new world, whose clan supplies the leader
 * used as a known person. The world list is compared with counts taken from RoleManager, and its
 * rows are read back from the widgets through Rows().
 */
#include "gameplay/families/family.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "persistence/save_manager.h"
#include "support/ui/list_rows.h"
#include "support/ui/screen_test.h"
#include "support/worlds/new_world.h"
#include "ui/screens/clan/achievement_family_influence_ui.h"
#include "ui/screens/clan/employ_servant_ui.h"
#include "ui/screens/people/role_appearance_ui.h"
#include "ui/screens/people/role_global_focus_ui.h"
#include "ui/screens/people/role_select/role_select2_ui.h"
#include "ui/screens/people/role_select/role_select_filter_ui.h"
#include "ui/screens/people/role_select/role_select_general_box.h"
#include "ui/screens/people/role_ui.h"
#include "views/role_global_ui_view.h"
#include "views/role_select_box_view.h"

namespace qelmara {
namespace {

class RoleListsTest : public ScreenTest {
 protected:
  void SetUp() override {
    Launch();
    clan_ = &StartNewWorld();
  }

  bool SeesTip(std::string_view words) {
    Wait(0.5f);
    return Sees(words);
  }
  // Dereferences the world list's screen, so that tab must have been opened before WorldList() or
  // Rows() is called.
  RoleSelectGeneralBox& WorldList() { return UIManager::Instance().GetUI<RoleGlobalUI>()->uiView().go全局; }
  // What the world list shows of each person, top to bottom.
  struct Row {
    std::string name;
    int math = 0;
    // Lets whole lists be compared in one step, order included.
    bool operator==(const Row&) const = default;
  };
  std::vector<Row> Rows() {
    return ReadRows<RoleSelectBoxView>(WorldList().sv角色.scrollView(), [](const RoleSelectBoxView& row) {
      // std::stoi throws if the cell does not begin with a number, so a blank cell fails the test
      // instead of counting as 0.
      return Row{row.textpName.text(), std::stoi(row.textp数.text())};
    });
  }

  Family* clan_ = nullptr;
};

TEST_F(RoleListsTest, TheWorldListKeepsItsTabSortAndFilterAcrossALoad) {
  Open<RoleGlobalFocusUI>();
  EXPECT_TRUE(Sees("并无合乎条件之人"));
  Tap(Find(UIDefines::RoleGlobalFocusUI, "btnp全局"));
  const std::size_t living = RoleManager::Instance().GetAliveRoles().size();
  EXPECT_TRUE(Sees(fmt::format("共 {} 名角色", living)));

  Tap(Find(UIDefines::RoleGlobalFocusUI, "btnp数"));
  Tap(Find(UIDefines::RoleGlobalFocusUI, "btnp筛选"));
  Tap(Find(UIDefines::RoleSelectFilterUI, "dropdown男性"));
  TapText("否");
  // Stores the filter choices for the later "btnp读取配置". Applying them to the list is the separate
  // tap that follows.
  Tap(Find(UIDefines::RoleSelectFilterUI, "btnp保存配置"));
  Tap(Find(UIDefines::RoleSelectFilterUI, "btnp应用筛选"));
  const auto women = std::ranges::count_if(RoleManager::Instance().GetAliveRoles(),
                                           [](const RoleBasic* role) { return !role->isMale(); });
  // With no women in the world, the count and order checks below would pass on an empty list.
  ASSERT_GT(women, 0);
  EXPECT_TRUE(Sees(fmt::format("共 {} 名角色", women)));
  const std::vector<Row> rows = Rows();
  ASSERT_EQ(std::ssize(rows), women);
  // Starts at 1 because each row is compared with the one above it. Equal values are allowed, so
  // 80, 80, 75 passes.
  for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_GE(rows[i - 1].math, rows[i].math) << rows[i].name;

  ASSERT_TRUE(SaveManager::Instance().SaveGame(1, false));
  Tap(Find(UIDefines::RoleGlobalFocusUI, "btnpClose"));
  ASSERT_TRUE(SaveManager::Instance().LoadGame(1));
  Open<RoleGlobalFocusUI>();
  EXPECT_TRUE(IsShown<RoleGlobalUI>());
  EXPECT_EQ(Rows(), rows);
  EXPECT_TRUE(Find(UIDefines::RoleGlobalFocusUI, "btnp数").GetBool("selected"));

  // The stored choices came with the slot.
  Tap(Find(UIDefines::RoleGlobalFocusUI, "btnp筛选"));
  Tap(Find(UIDefines::RoleSelectFilterUI, "dropdown男性"));
  // The dropdown is moved away from "否" first, so that the value 2 at the end can only come from
  // the stored choices.
  TapText("全部");
  Tap(Find(UIDefines::RoleSelectFilterUI, "btnp读取配置"));
  EXPECT_TRUE(SeesTip("配置已读取"));
  EXPECT_EQ(Find(UIDefines::RoleSelectFilterUI, "dropdown男性").GetInt("value"), 2);
}

TEST_F(RoleListsTest, FavouritesFollowTheMark) {
  const RoleId leaderId = clan_->leaderId();
  Open<RoleGlobalFocusUI>({.uiDefines = UIDefines::RoleFocusUI});
  EXPECT_TRUE(Sees("并无合乎条件之人"));
  RoleProtocol::ToggleFavorite(leaderId);
  // The mark was set through the protocol and not by a tap, so the open list is given a step to
  // catch up.
  Step();
  EXPECT_TRUE(Sees("共 1 名角色"));
  Tap(Find(UIDefines::RoleGlobalFocusUI, "btnpClick"));
  ASSERT_TRUE(IsShown<RoleUI>());
  Tap(Find(UIDefines::RoleUI, "btnp收藏"));
  Tap(Find(UIDefines::RoleUI, "btnpClose"));
  EXPECT_TRUE(Sees("并无合乎条件之人"));
  // An empty list shows its own sentence in place of a count of zero.
  EXPECT_FALSE(Sees("共 0 名角色"));
}

TEST_F(RoleListsTest, TheSmallPickersAndTheSwitchedOffScreen) {
  std::vector<RoleId> picked;
  Open<RoleSelect2UI>({.onRoleClick = [&](RoleId id) { picked.push_back(id); }});
  EXPECT_TRUE(Sees("[自己]"));
  Tap(Find(UIDefines::RoleSelect2UI, "btnpClick"));
  // Exactly one entry is expected, so a click reported twice would fail too. The picker stays open
  // after a pick.
  EXPECT_THAT(picked, testing::ElementsAre(clan_->leaderId()));
  EXPECT_TRUE(IsShown<RoleSelect2UI>());

  Open<RoleAppearanceUI>({.roleInfo = RoleManager::Instance().GetRole(clan_->leaderId())->MainInfo()});
  EXPECT_TRUE(IsShown<RoleAppearanceUI>());
  // The screen is already showing from the call above. Opening it again without a role must leave
  // it hidden, not showing the former person.
  Open<RoleAppearanceUI>({});
  EXPECT_FALSE(IsShown<RoleAppearanceUI>());

  UIManager::Instance().Show<AchievementFamilyInfluenceUI>();
  EXPECT_TRUE(SeesTip("威望成就功能已关闭"));
  EXPECT_FALSE(IsShown<AchievementFamilyInfluenceUI>());
}

}  // namespace
}  // namespace qelmara
