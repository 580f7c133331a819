#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/scenic/build_historic_scenic.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "support/ui/playing_world.h"
#include "support/ui/screen_test.h"
#include "ui/screens/estate_economy/markets/market_main_ui.h"
#include "ui/screens/estate_economy/scenic/historic_scenic_main_ui.h"
#include "ui/screens/estate_economy/summary/summary_family_ui.h"
#include "ui/screens/estate_economy/summary/summary_historic_scenic_ui.h"
#include "ui/screens/estate_economy/summary/summary_main_ui.h"
#include "ui/screens/estate_economy/summary/summary_market_ui.h"

namespace qelmara {
namespace {

class SummaryScreensTest : public ScreenTest {
 protected:
  SummaryScreensTest() {
    Launch();
    world.emplace(*this);
  }
  SummaryMainUI& host() { return *UIManager::Instance().GetUI<SummaryMainUI>(); }

  std::optional<PlayingWorld> world;
};

TEST_F(SummaryScreensTest, TheOverviewListsTheWorldSortsItAndLeadsToEachPlace) {
  Tap(UIDefines::MainUI, "btnp总览");
  ASSERT_TRUE(IsShown<SummaryMainUI>());
  ASSERT_EQ(host().currentTab(), UIDefines::SummaryFamilyUI);

  // The player's clan stands among the others, its grace a dash, ties going by id both ways.
  const std::vector<FamilyId> ascending = host().familyUI()->familyIds();
  EXPECT_EQ(std::ssize(ascending), std::ssize(FamilyManager::Instance().GetNpcFamilies()) + 1);
  EXPECT_TRUE(Sees("—"));
  Tap(UIDefines::SummaryFamilyUI, "btnp门第排序");
  const std::vector<FamilyId> descending = host().familyUI()->familyIds();
  const auto levelOf = [](FamilyId id) { return FamilyManager::Instance().GetFamily(id)->level(); };
  EXPECT_GE(levelOf(descending.front()), levelOf(descending.back()));
  EXPECT_LE(levelOf(ascending.front()), levelOf(ascending.back()));

  Tap(UIDefines::SummaryMainUI, "btnp市场");
  ASSERT_EQ(host().currentTab(), UIDefines::SummaryMarketUI);
  const std::vector<int> markets = host().marketUI()->areaIds();
  Tap(UIDefines::SummaryMarketUI, "btnp资金排序");
  EXPECT_EQ(host().marketUI()->areaIds(), markets);
  Tap(UIDefines::SummaryMarketUI, "btnp前往");
  EXPECT_TRUE(IsShown<MarketMainUI>());
  UIManager::Instance().Close<MarketMainUI>();

  Tap(UIDefines::SummaryMainUI, "btnp名胜");
  ASSERT_EQ(host().currentTab(), UIDefines::SummaryHistoricScenicUI);
  const BuildUnitId first = host().historicScenicUI()->siteIds().front();
  Tap(UIDefines::SummaryHistoricScenicUI, "btnp前往");
  ASSERT_TRUE(IsShown<HistoricScenicMainUI>());
  EXPECT_TRUE(Sees(BuildManager::Instance().GetHistoricScenicBuild(first)->buildName()));
}

TEST_F(SummaryScreensTest, ATabAskedForOpensWhateverTheDotsSay) {
  UIManager::Instance().Show(UIDefines::SummaryMarketUI);
  Step(3);
  ASSERT_TRUE(IsShown<SummaryMainUI>());
  EXPECT_EQ(host().currentTab(), UIDefines::SummaryMarketUI);
  UIManager::Instance().Close<SummaryMainUI>();
  Open<SummaryMainUI>({.uiDefines = UIDefines::SummaryHistoricScenicUI, .openFromMainUIOverview = true});
  EXPECT_EQ(host().currentTab(), UIDefines::SummaryHistoricScenicUI);
}

}  // namespace
}  // namespace qelmara
