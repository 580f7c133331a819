/*
 * Plays through the window of a scenic site by taps: reaching it from the map, exploring,
 * upgrading, changing its industry, and sending the young on study tours. The fixture launches the
 * game, builds a world and hands out sites by their place in the build manager's list. The window
 * is a host with a level tab and a study tab as its children, so the tab helpers work only while
 * the host is open. The tests set up ownership, level and students on the game objects first, then
 * compare what the screen shows with what those objects hold.
 */
#include "core/turn/game_turn_manager.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/scenic/build_historic_scenic.h"
#include "gameplay/buildings/scenic/build_historic_scenic_component.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_estate.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/roles/role_basic.h"
#include "support/test_clans.h"
#include "support/ui/map_points.h"
#include "support/ui/playing_world.h"
#include "support/ui/screen_test.h"
#include "ui/map/camera/camera_utils.h"
#include "ui/screens/estate_economy/scenic/historic_scenic_change_industry_ui.h"
#include "ui/screens/estate_economy/scenic/historic_scenic_level_ui.h"
#include "ui/screens/estate_economy/scenic/historic_scenic_main_ui.h"
#include "ui/screens/estate_economy/scenic/historic_scenic_study_confirm_ui.h"
#include "ui/screens/estate_economy/scenic/historic_scenic_study_overview_ui.h"
#include "ui/screens/estate_economy/scenic/historic_scenic_study_ui.h"
#include "views/historic_scenic_level_ui_view.h"
#include "views/historic_scenic_main_ui_view.h"
#include "views/historic_scenic_study_box_view.h"
#include "views/historic_scenic_study_ui_view.h"

namespace qelmara {
namespace {

class ScenicScreensTest : public ScreenTest {
 protected:
  ScenicScreensTest() {
    Launch();
    world.emplace(*this);
    GameTurnManager::Instance().SetTurn(3);
  }

  // The position in the list is not checked, so the world must hold more than nth sites.
  BuildHistoricScenic& Site(int nth) { return *BuildManager::Instance().GetHistoricScenicBuildList()[nth]; }
  // Holding a site means that its position belongs to the clan's estate; the site's level and
  // industry are not touched here.
  void Own(BuildHistoricScenic& site) { clan().Estate()->AddPosition(site.pos()); }
  HistoricScenicMainUI& host() { return *UIManager::Instance().GetUI<HistoricScenicMainUI>(); }
  // Both tab helpers fetch the view anew through the host on each call, so they stay right after
  // the window is closed and opened again.
  HistoricScenicLevelUIView& level() { return host().GetChild<HistoricScenicLevelUI>()->uiView(); }
  HistoricScenicStudyUIView& study() { return host().GetChild<HistoricScenicStudyUI>()->uiView(); }
  // The clues to explore that the site shows, each a button.
  int ShownClues() {
    // Find throws when there is no button with that index, so the first index that fails is the
    // count: with two clues, 0 and 1 are found, 2 throws and 2 is returned. With no clue at all
    // the answer is 0.
    for (int shown = 0;; ++shown) {
      try {
        Find(UIDefines::HistoricScenicLevelUI, "btnpClick", shown);
      } catch (const std::runtime_error&) {
        return shown;
      }
    }
  }
  void TapOnMap(const BuildHistoricScenic& site) {
    // The screen point depends on where the camera stands, so it is worked out only after the wait
    // that follows the focus. Taken earlier, it would belong to the old view and the tap would
    // miss the site.
    CameraUtils::CameraFocus(site.pos());
    Wait(1);
    TapAt(ScreenPointOf(site.pos()));
    Wait(0.5f);
  }
  bool SeesTip(std::string_view words) {
    // A tip raised by the last action is looked for after one more frame, not at once.
    Step();
    return Sees(words);
  }

  Family& clan() { return world->clan(); }

  // Optional because the world is built from the running fixture, after Launch, in the
  // constructor's body; a plain member would be built before Launch.
  std::optional<PlayingWorld> world;
};

TEST_F(ScenicScreensTest, ATapOnTheMapOpensTheSiteWhoseSpotsLevelAndIndustryWork) {
  BuildHistoricScenic& site = Site(0);
  Own(site);
  // Level 2 is the start for the upgrade to 3 further down, and the 8000 copper covers its price
  // of 6000 whatever the clan already had.
  site.SetBuildLv(2);
  site.FillExploreTimes();
  ItemProtocol::AddItem(1, 8000);

  TapOnMap(site);
  ASSERT_TRUE(IsShown<HistoricScenicMainUI>());
  EXPECT_TRUE(host().uiView().btnp古迹详情.GetBool("selected"));
  EXPECT_EQ(host().uiView().textp标题.plainText(), site.buildName());
  EXPECT_TRUE(host().uiView().go占据.activeSelf());
  EXPECT_EQ(ShownClues(), 2);
  EXPECT_EQ(level().textp探秘线索.plainText(), "探秘：2/2");

  // One exploration costs one of the site's times, so 2 falls to 1 and one clue button goes with
  // it.
  Tap(UIDefines::HistoricScenicLevelUI, "btnpClick");
  EXPECT_EQ(site.exploreTimes(), 1);
  EXPECT_EQ(ShownClues(), 1);
  UIManager::Instance().CloseAll();
  // This time the site is opened by its unit id, without the map.
  Open<HistoricScenicMainUI>({.buildUnitId = site.unitId()});

  // Counted just before the tap, so the check measures the price alone and not the clan's starting
  // money.
  const int copper = ItemManager::Instance().GetCount(1);
  Tap(level().btnp升级名胜);
  EXPECT_EQ(site.level(), 3);
  EXPECT_EQ(ItemManager::Instance().GetCount(1), copper - 6000);
  EXPECT_EQ(level().textp等级.plainText(), "等级：3级");

  // Taking another site's industry asks first, then moves the binding.
  BuildHistoricScenic& other = Site(1);
  // 0 stands for no binding, so the other site must start with a real node or the move below would
  // prove nothing.
  const int taken = other.bindIndustryNode();
  ASSERT_NE(taken, 0);
  Wait(3);  // Tips come one after another.
  Tap(level().btnp切换行业);
  ASSERT_TRUE(IsShown<HistoricScenicChangeIndustryUI>());
  // Nothing has been picked yet, so the button speaks for the site's present node and answers with
  // a tip; the window stays open for the real choice.
  Tap(UIDefines::HistoricScenicChangeIndustryUI, "btnp按钮");
  EXPECT_TRUE(SeesTip("当前名胜古迹已与该产业节点建立绑定关系"));
  TapText(other.buildName());
  Tap(UIDefines::HistoricScenicChangeIndustryUI, "btnp按钮");
  TapText("确定");
  EXPECT_FALSE(IsShown<HistoricScenicChangeIndustryUI>());
  // The node moves and is not shared: the site that lost it is left with 0.
  EXPECT_EQ(site.bindIndustryNode(), taken);
  EXPECT_EQ(other.bindIndustryNode(), 0);
}

TEST_F(ScenicScreensTest, ASiteNobodyHoldsIsGreyAndRefusesTheSwitch) {
  // Unlike in the other tests, Own is not called, so the window opens for a site outside the
  // estate and its actions must refuse.
  BuildHistoricScenic& site = Site(1);
  Open<HistoricScenicMainUI>({.buildUnitId = site.unitId()});
  EXPECT_FALSE(host().uiView().go占据.activeSelf());
  EXPECT_EQ(level().textp名产激活.plainText(), "加成需在占据后生效");
  Tap(level().btnp切换行业);
  EXPECT_TRUE(SeesTip("需要占据后才可切换"));
  EXPECT_FALSE(IsShown<HistoricScenicChangeIndustryUI>());
  Wait(3);
  // The grey button says why before it is tapped, and again when it is.
  EXPECT_EQ(level().textp升级价格.plainText(), "占据后方可升级");
  Tap(level().btnp升级名胜);
  EXPECT_TRUE(SeesTip("需要占据后才可升级"));
  // The refusal leaves the level as it was.
  EXPECT_EQ(site.level(), 1);
}

TEST_F(ScenicScreensTest, TheStudyTabShowsThePlacesAndTheOverviewSettlesEveryTour) {
  BuildHistoricScenic& site = Site(0);
  Own(site);
  site.SetLastStudyIndex(-999);
  RoleBasic& youth = AddClanMember(clan(), {.age = 15, .parent = &LeaderOf(clan())});
  // The youth is put on the site directly before the window opens, so the first place is drawn
  // with a person while the second is still locked.
  site.AddStudyRoleId(youth.id());
  Open<HistoricScenicMainUI>({.buildUnitId = site.unitId(), .openType = UIDefines::HistoricScenicStudyUI});
  EXPECT_TRUE(host().uiView().btnp子弟游学.GetBool("selected"));
  EXPECT_TRUE(study().goHistoricScenicStudyBox[0].go人.activeSelf());
  EXPECT_TRUE(study().goHistoricScenicStudyBox[1].go锁.activeSelf());

  // The level tab's button switches back without reopening; its own does nothing.
  Tap(host().uiView().btnp子弟游学);
  EXPECT_TRUE(host().uiView().btnp子弟游学.GetBool("selected"));
  Tap(host().uiView().btnp古迹详情);
  EXPECT_TRUE(host().uiView().btnp古迹详情.GetBool("selected"));
  Tap(host().uiView().btnp子弟游学);

  Tap(study().btnp游学总览);
  ASSERT_TRUE(IsShown<HistoricScenicStudyOverviewUI>());
  EXPECT_TRUE(Sees("本年共1人游历"));
  Tap(UIDefines::HistoricScenicStudyOverviewUI, "btnp普通游学");
  EXPECT_TRUE(IsShown<HistoricScenicStudyConfirmUI>());
  // The tour is settled by the overview's button: the list is already empty while the confirm
  // window is still up, before its own button is tapped.
  EXPECT_TRUE(site.studyRoleIdList().empty());
  Tap(UIDefines::HistoricScenicStudyConfirmUI, "btnp按钮");
  EXPECT_TRUE(Sees("本年度游历完成"));
}

}  // namespace
}  // namespace qelmara
