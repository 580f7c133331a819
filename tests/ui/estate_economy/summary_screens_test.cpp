/*
 * Opens the summary screen in a running world and checks its family, market and scenic tabs: what
 * they list, what a sort button does to the order and where a row's button leads. The fixture
 * launches the game, then places a playing world in it. The tests read drawn rows back from the
 * scroll lists and compare them with the managers' data, so a list has to be scrolled or stepped
 * before a row that has just changed is read.
 */
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "support/ui/list_rows.h"
#include "support/ui/playing_world.h"
#include "support/ui/screen_test.h"
#include "ui/screens/clan/rival_clans/family_main_ui.h"
#include "ui/screens/estate_economy/markets/market_main_ui.h"
#include "ui/screens/estate_economy/scenic/historic_scenic_main_ui.h"
#include "ui/screens/estate_economy/summary/summary_family_ui.h"
#include "ui/screens/estate_economy/summary/summary_historic_scenic_ui.h"
#include "ui/screens/estate_economy/summary/summary_main_ui.h"
#include "ui/screens/estate_economy/summary/summary_market_ui.h"
#include "views/summary_family_ui_view.h"
#include "views/summary_market_ui_view.h"

namespace qelmara {
namespace {

class SummaryScreensTest : public ScreenTest {
 protected:
  // The world takes the fixture itself and needs a launched game. Members are built before this
  // body runs, so it is held as an optional and filled only after Launch().
  SummaryScreensTest() {
    Launch();
    world.emplace(*this);
  }
  SummaryMainUI& host() { return *UIManager::Instance().GetUI<SummaryMainUI>(); }
  // The level of the clan named in the first or the last row, scrolled into view.
  int LevelInRow(bool last) {
    engine::ScrollList& list = host().GetChild<SummaryFamilyUI>()->uiView().sv总览.scrollView();
    // Position 1 is the top of the list and 0 the bottom. The step after it lets the list draw the
    // rows that came into view.
    list.SetVerticalNormalizedPosition(last ? 0 : 1);
    Step();
    const std::string name = RowView<SummaryFamilyBoxView>(list, last ? list.itemCount() - 1 : 0)->textp家族.text();
    std::vector<Family*> clans = FamilyManager::Instance().GetNpcFamilies();
    // The NPC list leaves out the player's clan, which also has a row. Without this, an end row
    // that is the player's would throw below.
    clans.push_back(FamilyManager::Instance().myFamily());
    const auto clan = std::ranges::find(clans, name, &Family::fullName);
    if (clan == clans.end()) throw std::runtime_error("No clan is named " + name);
    return (*clan)->level();
  }
  // Keeps the order of the rows, so comparing two results checks the order as well as the names.
  std::vector<std::string> MarketNames() {
    std::vector<std::string> names;
    for (const auto& row :
         RowViews<SummaryMarketBoxView>(host().GetChild<SummaryMarketUI>()->uiView().sv总览.scrollView())) {
      names.push_back(row->textp市场.text());
    }
    return names;
  }

  // Destroyed before the ScreenTest base, so the world never outlives the fixture it was given.
  std::optional<PlayingWorld> world;
};

TEST_F(SummaryScreensTest, TheOverviewListsTheWorldSortsItAndLeadsToEachPlace) {
  Tap(UIDefines::MainUI, "btnp总览");
  ASSERT_TRUE(IsShown<SummaryMainUI>());
  ASSERT_TRUE(Find(UIDefines::SummaryMainUI, "btnp家族").GetBool("selected"));

  // The player's clan stands among the others, its grace a dash, ties going by id both ways.
  EXPECT_EQ(host().GetChild<SummaryFamilyUI>()->uiView().sv总览.scrollView().itemCount(),
            std::ssize(FamilyManager::Instance().GetNpcFamilies()) + 1);
  EXPECT_TRUE(Sees("—"));
  // The list opens with the lowest standing on top, and one tap on the sort turns it round.
  // Comparing the first row with the last is enough to tell the two directions apart.
  const int lowest = LevelInRow(false);
  EXPECT_LE(lowest, LevelInRow(true));
  Tap(UIDefines::SummaryFamilyUI, "btnp门第排序");
  const int highest = LevelInRow(false);
  EXPECT_GE(highest, LevelInRow(true));
  // If all the clans stood equal, the two checks above would hold in either order, so this strict
  // one gives them their meaning.
  EXPECT_LT(lowest, highest) << "the world has clans of more than one standing";

  Tap(UIDefines::SummaryMainUI, "btnp市场");
  ASSERT_TRUE(Find(UIDefines::SummaryMainUI, "btnp市场").GetBool("selected"));
  const std::vector<std::string> markets = MarketNames();
  ASSERT_FALSE(markets.empty());
  // This sort is expected to leave the rows as they were, so the names are compared as a whole
  // list.
  Tap(UIDefines::SummaryMarketUI, "btnp资金排序");
  EXPECT_EQ(MarketNames(), markets);
  Tap(UIDefines::SummaryMarketUI, "btnp前往");
  EXPECT_TRUE(IsShown<MarketMainUI>());
  // The next taps go to the summary screen, so the page opened over it is closed first.
  UIManager::Instance().Close<MarketMainUI>();

  Tap(UIDefines::SummaryMainUI, "btnp名胜");
  ASSERT_TRUE(Find(UIDefines::SummaryMainUI, "btnp名胜").GetBool("selected"));
  // Read before the jump, so that the page which opens can be checked against the row that led
  // there.
  const std::string first = Find(UIDefines::SummaryHistoricScenicUI, "textp名称").GetString("text");
  Tap(UIDefines::SummaryHistoricScenicUI, "btnp前往");
  ASSERT_TRUE(IsShown<HistoricScenicMainUI>());
  EXPECT_TRUE(Sees(first));
}

// A clan's grace that changes while its page is open over the list, by a commission say, shows when the list is back.
TEST_F(SummaryScreensTest, TheClanListReadsTheGraceAgainWhenAPageOverItCloses) {
  Tap(UIDefines::MainUI, "btnp总览");
  engine::ScrollList& list = host().GetChild<SummaryFamilyUI>()->uiView().sv总览.scrollView();
  // The grace that a row in view shows for the clan, as the list stands: a scroll would draw its rows again.
  const auto shownGrace = [&](const Family& clan) -> std::optional<std::string> {
    for (int i = 0; i < list.itemCount(); ++i) {
      // RowView throws for an index whose row is not drawn. Those are passed over, and a clan with
      // no drawn row gives nullopt.
      try {
        const auto row = RowView<SummaryFamilyBoxView>(list, i);
        if (row->textp家族.text() == clan.fullName()) return row->textp恩义.text();
      } catch (const std::runtime_error&) {
      }
    }
    return std::nullopt;
  };
  const auto clans = FamilyManager::Instance().GetNpcFamilies();
  // The test must not scroll, so it takes the first clan that already has a drawn row.
  const auto clan = std::ranges::find_if(clans, [&](const Family* each) { return shownGrace(*each).has_value(); });
  ASSERT_NE(clan, clans.end());
  const std::string before = (*clan)->graceStr();
  Open<FamilyMainUI>({.familyId = (*clan)->familyId()});
  // A grudge, which brings it to the top of its standing's rows, still in view.
  (*clan)->TryModifyGrace(-60);
  // Were the text the same before and after, a row that was never refreshed would pass the last
  // check.
  ASSERT_NE((*clan)->graceStr(), before);
  UIManager::Instance().Close<FamilyMainUI>();
  Step();
  const std::optional<std::string> after = shownGrace(**clan);
  ASSERT_TRUE(after.has_value());
  EXPECT_THAT(*after, testing::HasSubstr((*clan)->graceStr()));
}

TEST_F(SummaryScreensTest, ATabAskedForOpensWhateverTheDotsSay) {
  UIManager::Instance().Show(UIDefines::SummaryMarketUI);
  Step(3);
  ASSERT_TRUE(IsShown<SummaryMainUI>());
  EXPECT_TRUE(Find(UIDefines::SummaryMainUI, "btnp市场").GetBool("selected"));
  UIManager::Instance().Close<SummaryMainUI>();
  // The flag for an opening from the main screen is set along with a named tab, and the named tab
  // has to win.
  Open<SummaryMainUI>({.uiDefines = UIDefines::SummaryHistoricScenicUI, .openFromMainUIOverview = true});
  EXPECT_TRUE(Find(UIDefines::SummaryMainUI, "btnp名胜").GetBool("selected"));
}

}  // namespace
}  // namespace qelmara
