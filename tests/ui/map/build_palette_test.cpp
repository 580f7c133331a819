/*
 * Opens the build palette with different parameters and checks what it lists, which tab is
 * selected and which taps it lets through. The tests reach an entry through the box now shown,
 * then read its texts or tap its build button. An accepted pick shows as the palette closing, a
 * refused one as the palette staying open. A test that changes the clan's land or stored buildings
 * closes the palette, steps, and opens it again before reading the entries.
 */
#include "gameplay/buildings/build_manager.h"
#include "gameplay/map/map_protocol.h"
#include "gameplay/map/state/map_state_controller.h"
#include "support/recorders/notify_recorder.h"
#include "support/ui/build_palette_boxes.h"
#include "support/ui/screen_test.h"
#include "support/worlds/test_map.h"
#include "ui/screens/estate_economy/buildings/build_main_ui.h"
#include "views/build_building_box_view.h"

namespace qelmara {
namespace {

using namespace test_map;

constexpr int kTeaHouse = 2004000;  // An industry that a new clan has not taken up.

class BuildPaletteTest : public ScreenTest {
 protected:
  BuildBuildingBoxView& Entry(int buildId) { return *ShownPaletteBox(buildId); }
  BuildMainUI& palette() { return *UIManager::Instance().GetUI<BuildMainUI>(); }

  // Members are built in the order declared, so the world is set up before the recorder, and both
  // before a test body runs.
  Family& clan = test_map::SetUp();
  NotifyRecorder notify;
};

TEST_F(BuildPaletteTest, OpensOnTheTabItsOpenerAsksFor) {
  // With no flag the raw materials tab opens; with both flags set, the industry flag wins over the
  // processing one.
  const std::pair<BuildMainUIParam, std::string_view> cases[] = {
      {{}, "btnp原料"},
      {{.openProcessTab = true}, "btnp加工"},
      {{.openIndustryTab = true, .openProcessTab = true}, "btnp经营"},
  };
  for (const auto& [param, tab] : cases) {
    Open<BuildMainUI>(param);
    EXPECT_TRUE(Find(UIDefines::BuildMainUI, tab).GetBool("selected")) << tab;
    UIManager::Instance().Close<BuildMainUI>();
    Step();
  }
}

TEST_F(BuildPaletteTest, ShowsTimeAndPriceAndHooksOnlyTheShownTab) {
  Open<BuildMainUI>();
  EXPECT_EQ(Entry(kField).textp建造时间.text(), "立即");
  EXPECT_THAT(Entry(kField).textp价格.text(), testing::EndsWith(" 100"));
  EXPECT_TRUE(palette().TryGetWaterFieldBuildButtonRect());

  Tap(UIDefines::BuildMainUI, "btnp经营");
  EXPECT_EQ(Entry(kFarm).textp建造时间.text(), "2回合");
  EXPECT_FALSE(palette().TryGetWaterFieldBuildButtonRect()) << "the paddy field is not on this tab";
}

// A full estate is told in the list, before the tap that would only find out on the map, with what would make room,
// since the clan page counts owned cells against the cap and shows room that is not yet bought; the tap still leads
// there.
TEST_F(BuildPaletteTest, AKindWithNoFreeCellSaysSoAndWhatWouldMakeRoomBeforeItIsPicked) {
  Open<BuildMainUI>();
  // These two premises pick the wording below: no room now, but land on offer, so the entry says
  // to buy land first.
  ASSERT_TRUE(MapProtocol::NoRoomReason(kField)) << "the mansion fills the clan's only cell";
  ASSERT_FALSE(MapProtocol::NoLandForSaleReason()) << "the cells around are for sale";
  EXPECT_TRUE(Entry(kField).textp无空地.activeInHierarchy());
  EXPECT_TRUE(Sees("无空地可建，需先买地"));
  EXPECT_THAT(Entry(kField).textp价格.text(), testing::EndsWith(" 100"));
  UIManager::Instance().Close<BuildMainUI>();
  Step();
  clan.AddPos(kPlot);
  Open<BuildMainUI>();
  EXPECT_FALSE(Entry(kField).textp无空地.activeInHierarchy());
  Tap(Entry(kField).btnp营造);
  EXPECT_FALSE(IsShown<BuildMainUI>());
}

TEST_F(BuildPaletteTest, ALockedKindRefusesUntilACopyIsStored) {
  Open<BuildMainUI>({.openIndustryTab = true});
  ASSERT_FALSE(clan.IsIndustryNodeUnlock(kTeaHouse));
  EXPECT_TRUE(Entry(kTeaHouse).gray营造.GetBool("gray"));
  EXPECT_EQ(Entry(kTeaHouse).textp解锁条件.text(), "研究科技「茶庄」后解锁");
  // The refusal repeats the entry's own condition as a tip, and the map state stays None, so no
  // placement has begun.
  Tap(Entry(kTeaHouse).btnp营造);
  EXPECT_EQ(notify.lastTip(), "研究科技「茶庄」后解锁");
  EXPECT_TRUE(IsShown<BuildMainUI>());
  EXPECT_EQ(MapStateController::Instance().GetCurMapState(), MapState::None);

  // Two copies are stored with different second arguments, 2 and 3, and the entry counts them
  // together: "剩余 2 个", one for each call. The industry is still not researched; the stored copies
  // alone lift the lock, and their count takes the place of the price.
  BuildManager::Instance().AddStoredBuild(kTeaHouse, 2);
  BuildManager::Instance().AddStoredBuild(kTeaHouse, 3);
  UIManager::Instance().Close<BuildMainUI>();
  Step();
  Open<BuildMainUI>({.openIndustryTab = true});
  EXPECT_FALSE(Entry(kTeaHouse).gray营造.GetBool("gray"));
  EXPECT_EQ(Entry(kTeaHouse).textp价格.text(), "剩余 2 个可放置");
  Tap(Entry(kTeaHouse).btnp营造);
  EXPECT_FALSE(IsShown<BuildMainUI>());
}

}  // namespace
}  // namespace qelmara
