/*
 * Follows one building's palette entry from locked to placeable: grey and giving its reason while
 * the tech is not researched, then open, until a tap on it starts placing the building on the map.
 * Points, research and copper are changed through game calls, not through screens, so a Step comes
 * before each new look at the entry.
 */
#include "gameplay/buildings/science/science_protocol.h"
#include "gameplay/map/state/map_state_controller.h"
#include "support/recorders/notify_recorder.h"
#include "support/ui/build_palette_boxes.h"
#include "support/ui/screen_test.h"
#include "support/worlds/test_map.h"
#include "ui/screens/estate_economy/buildings/build_main_ui.h"
#include "views/build_building_box_view.h"

namespace qelmara {
namespace {

constexpr int kRitesSchool = 9001000;  // 明礼堂, opened by the tech of the same name
constexpr int kRootTech = 1, kRitesTech = 11;

class ResearchPaletteTest : public ScreenTest {
 protected:
  BuildBuildingBoxView& Entry(int buildId) { return *ShownPaletteBox(buildId); }

  Family& clan = test_map::SetUp();
  NotifyRecorder notify;
};

TEST_F(ResearchPaletteTest, ResearchingABuildingTechOpensItsEntryInThePalette) {
  Open<BuildMainUI>();
  Tap(UIDefines::BuildMainUI, "btnp学堂");
  EXPECT_TRUE(Entry(kRitesSchool).gray营造.GetBool("gray"));
  EXPECT_EQ(Entry(kRitesSchool).textp解锁条件.text(), "研究科技「明礼堂」后解锁");
  // The grey button still takes the tap and answers with its own reason as a tip.
  Tap(Entry(kRitesSchool).btnp营造);
  EXPECT_EQ(notify.lastTip(), "研究科技「明礼堂」后解锁");

  // The 200 points must cover both techs, as either refusal ends the test here.
  ScienceProtocol::ModifyResearchPoints(200);
  ASSERT_TRUE(ScienceProtocol::TryResearch(kRootTech));
  ASSERT_TRUE(ScienceProtocol::TryResearch(kRitesTech));
  Step();
  EXPECT_FALSE(Entry(kRitesSchool).gray营造.GetBool("gray"));
  // Copper comes after the grey is checked, so the entry is seen to open through research before
  // the purse is set.
  test_map::SetCopper(5000);
  Step();
  Tap(Entry(kRitesSchool).btnp营造);
  EXPECT_FALSE(IsShown<BuildMainUI>());
  EXPECT_EQ(MapStateController::Instance().GetCurMapState(), MapState::Place);
}

}  // namespace
}  // namespace qelmara
