/*
 * Taps through the screen that lists the clan's main house and branches, and compares what its
 * rows show with what the gameplay helpers report. The fixture builds the clan first; a test then
 * opens the screen, finds a row by faction id and works on the view of that row. Row numbers shift
 * as branches change kind or order, so they are looked up again rather than kept. The last two
 * tests use the plain screen fixture, because they need a clan without branches or no clan at all.
 */
#include "ui/screens/clan/branches/family_fation_ui.h"

#include <fmt/format.h>

#include "core/global_defines.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/branches/family_faction_member_helper.h"
#include "gameplay/branches/upkeep/family_faction_household_helper.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/roles/favor/role_favor_component.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "support/test_clans.h"
#include "support/ui/list_rows.h"
#include "support/ui/screen_test.h"
#include "ui/screens/clan/branches/family_fation_box.h"
#include "ui/screens/clan/branches/family_fation_contribution_ui.h"
#include "ui/screens/people/role_ui.h"
#include "views/family_fation_contribution_ui_view.h"
#include "views/family_fation_ui_view.h"

namespace qelmara {
namespace {

using Kind = FamilyFationRowKind;

// The player's clan: its main house, three outer branches and a servant one.
class FamilyFationTest : public ScreenTest {
 protected:
  // The lists hold the ages of each branch's members, and the closing true makes zhou_ the servant
  // branch. The ids are kept because the tests address branches by faction id.
  void SetUp() override {
    Launch();
    clan_ = &MakePlayerClan();
    wang_ = AddBranch(*clan_, "王", {46, 22});
    zhao_ = AddBranch(*clan_, "赵", {38});
    sun_ = AddBranch(*clan_, "孙", {51});
    zhou_ = AddBranch(*clan_, "周", {35, 30}, true);
  }

  // The screen is looked up on each call, so the helpers still work after a test closes and
  // reopens it. It must be open, since the result is dereferenced unchecked.
  FamilyFationUI& screen() const { return *UIManager::Instance().GetUI<FamilyFationUI>(); }
  std::vector<Kind> RowKinds() const {
    std::vector<Kind> kinds;
    for (const FamilyFationListRow& row : screen().rows()) kinds.push_back(row.Kind);
    return kinds;
  }
  // Rows without a View are passed over. A faction that is not listed throws, which fails the test
  // instead of handing a wrong row to the next tap.
  int RowOf(int factionId) const {
    const auto& rows = screen().rows();
    for (int i = 0; i < std::ssize(rows); ++i) {
      if (rows[i].View && rows[i].View->FactionId == factionId) return i;
    }
    throw std::runtime_error("no row");
  }
  std::unique_ptr<FamilyFationBoxView> Box(int row) const {
    return RowView<FamilyFationBoxView>(screen().uiView().sv势力.scrollView(), row);
  }
  // The faction whose row in view is drawn open, or 0.
  int ExpandedFaction() const {
    // RowAt is asked before Box because a row scrolled out of view has nothing drawn to read. An
    // open row outside the view is therefore not found, and of several open rows the first is
    // returned.
    const auto& rows = screen().rows();
    for (int i = 0; i < std::ssize(rows); ++i) {
      if (rows[i].View && screen().uiView().sv势力.scrollView().RowAt(i) != nullptr && Box(i)->go已展开.activeSelf()) {
        return rows[i].View->FactionId;
      }
    }
    return 0;
  }
  // The button toggles, so calling this on a row that is already open folds it and fails the
  // check. The ASSERT leaves only this helper, not the calling test.
  void Expand(int factionId) {
    Tap(Box(RowOf(factionId))->btnp展开);
    ASSERT_EQ(ExpandedFaction(), factionId);
  }
  // Tiers run from -2 to 2 while the tier boxes in a row count from 0, so box n sets tier n - 2:
  // box 0 gives -2 and box 3 gives 1.
  static int Tier(int factionId) { return FamilyFactionHouseholdHelper::GetUpkeepTier(factionId); }

  Family* clan_ = nullptr;
  int wang_ = 0;
  int zhao_ = 0;
  int sun_ = 0;
  int zhou_ = 0;
};

TEST_F(FamilyFationTest, GroupRowsStandBeforeTheOuterAndTheServantBranches) {
  Open<FamilyFationUI>();
  // Row 0 is the main house, row 1 heads the outer branches in rows 2 to 4, and row 5 heads the
  // one servant branch in row 6.
  EXPECT_EQ(RowKinds(), (std::vector{Kind::Faction, Kind::OuterGlobal, Kind::Faction, Kind::Faction, Kind::Faction,
                                     Kind::ServantGlobal, Kind::Faction}));
  EXPECT_TRUE(screen().rows()[0].View->IsMainHouse);
  EXPECT_EQ(screen().rows()[6].View->FactionId, zhou_);
  EXPECT_TRUE(Sees("仆家数量: 1 / 1"));
  EXPECT_TRUE(Sees("本家 · 李"));
  EXPECT_TRUE(Sees("外家 · 王"));
  EXPECT_TRUE(Sees("仆家 · 周"));

  // Two outer branches are no group.
  FamilyFactionHelper::TryPromoteServantToOuter(zhou_);
  FamilyFactionHelper::TryMarkAsServantFaction(sun_);
  FamilyFactionHelper::TryMarkAsServantFaction(zhao_);
  // Reopening makes the rows from the branches as they now stand.
  Tap(UIDefines::FamilyFationUI, "btnpClose");
  Open<FamilyFationUI>();
  // The two groups differ in when they get a heading: three outer branches had one and two do not,
  // while a single servant branch was enough at the start.
  EXPECT_EQ(std::ranges::count(RowKinds(), Kind::OuterGlobal), 0);
  EXPECT_EQ(std::ranges::count(RowKinds(), Kind::ServantGlobal), 1);
}

TEST_F(FamilyFationTest, OneRowIsOpenAtATimeAndReopeningFoldsThemAll) {
  Open<FamilyFationUI>();
  // The main house goes by the clan's official genealogy id wherever a faction id is asked for.
  Expand(clan_->officialGenealogyId());
  EXPECT_TRUE(Sees("家族威望"));
  // The main house cannot be expelled, so its open row hides the button that wang_'s row shows
  // below.
  EXPECT_FALSE(Box(0)->btnp逐出.activeSelf());

  Expand(wang_);
  // The opened row may have scrolled the main house's away.
  screen().uiView().sv势力.scrollView().SetScrollOffset({});
  EXPECT_FALSE(Box(0)->go已展开.activeSelf());
  EXPECT_TRUE(Box(RowOf(wang_))->go已展开.activeSelf());
  EXPECT_TRUE(Sees("(次年不变)"));
  EXPECT_TRUE(Box(RowOf(wang_))->btnp逐出.activeSelf());

  // A second tap on the same button folds the row and opens no other.
  Tap(Box(RowOf(wang_))->btnp展开);
  EXPECT_EQ(ExpandedFaction(), 0);

  Expand(wang_);
  Tap(UIDefines::FamilyFationUI, "btnpClose");
  Open<FamilyFationUI>();
  // wang_ was open when the screen closed, so this shows that the open row is not remembered.
  EXPECT_EQ(ExpandedFaction(), 0);
}

// A main house of hundreds keeps its head count on one line beside the roll button.
TEST_F(FamilyFationTest, AMainHouseOfHundredsShowsItsHeadCountOnOneLine) {
  for (int i = 0; i < 1000; ++i) AddClanMember(*clan_);
  Open<FamilyFationUI>();
  Expand(clan_->officialGenealogyId());
  Wait(0.1f);
  const auto box = Box(0);
  // The 1000 added here and the one person the clan began with make 1001. Members of the four
  // branches are not counted in the main house.
  EXPECT_EQ(box->textp人数.text(), "1001 人");
  EXPECT_EQ(box->textp人数.lineCount(), 1);
}

// A rich table's standing is not promised to a house at its standing's cap: the row says the cap holds it.
TEST_F(FamilyFationTest, TheMainHousesRichTableAtTheCapOfStandingPromisesNone) {
  const int mainHouse = clan_->officialGenealogyId();
  Open<FamilyFationUI>();
  Expand(mainHouse);
  Tap(ShownBoxes(Box(0)->goFamilyFationSupportLevelBox)[3]->btnpClick);
  ASSERT_EQ(Tier(mainHouse), 1);
  // Read while tier 1 is set and there is still room below the cap. The same figure is expected in
  // the reason line later, when the cap keeps it from being gained.
  const int standing = FamilyFactionHouseholdHelper::GetMainHouseInfluenceDelta();
  ASSERT_GT(standing, 0);
  EXPECT_THAT(Box(0)->textp忠诚.GetString("text"), testing::HasSubstr(fmt::format("次年+{}", standing)));

  // A gain as large as the whole cap leaves no room above, whatever standing the clan had before.
  FamilyManager::Instance().ModifyPlayerInfluence(clan_->GetInfluenceCap());
  // The influence was changed behind the screen's back. Going to tier 0 and back to tier 1 has the
  // row write its text again, with the tier the same as in the first check.
  Tap(ShownBoxes(Box(0)->goFamilyFationSupportLevelBox)[2]->btnpClick);
  Tap(ShownBoxes(Box(0)->goFamilyFationSupportLevelBox)[3]->btnpClick);
  EXPECT_THAT(Box(0)->textp忠诚.GetString("text"), testing::HasSubstr("次年不变"));
  // The format {:+} writes the sign itself, so 5 would appear as +5; the earlier check has the
  // plus in its text instead.
  EXPECT_THAT(Box(0)->textp忠诚缘由.GetString("text"),
              testing::HasSubstr(fmt::format("「优厚」{:+}，{}", standing, clan_->DescribeInfluenceCap())));
}

// A lean table costs every member of the main house favour, the head too; the row says so as its sheets do.
TEST_F(FamilyFationTest, TheMainHousesLeanTableTellsTheFavourItCostsItsMembers) {
  const int mainHouse = clan_->officialGenealogyId();
  Open<FamilyFationUI>();
  Expand(mainHouse);
  EXPECT_THAT(Box(0)->textp忠诚缘由.GetString("text"), testing::Not(testing::HasSubstr("好感")));

  Tap(ShownBoxes(Box(0)->goFamilyFationSupportLevelBox)[0]->btnpClick);
  ASSERT_EQ(Tier(mainHouse), -2);
  const std::string line = Box(0)->textp忠诚缘由.GetString("text");
  // MatchesRegex must match the whole text. The class [^\n]* keeps the standing part on the first
  // line, so the favour part has to begin the second.
  EXPECT_THAT(line, testing::MatchesRegex("威望增减：本家供养「苛刻」[^\n]*\n族人好感各-[0-9]+：.*"));
  // Cuts out the signed number between the label and the full-width colon: a line with 族人好感各-3：
  // would give -3. Both find and size count bytes, so the multi-byte characters do not upset the
  // offset.
  const std::string from = line.substr(line.find("族人好感各") + std::string("族人好感各").size());
  const std::string figure = from.substr(0, from.find("："));
  const auto members = FamilyFactionMemberHelper::GetKeyRoles(mainHouse);
  ASSERT_FALSE(members.empty());
  // The key roles stand in for the members here. The figure is a minus sign and digits, which mean
  // nothing special in the pattern, so it goes in unescaped.
  for (const RoleBasic* member : members) {
    const std::string sheet = RoleManager::Instance().roleFavorComponent().BuildFavorDetailText(*member);
    EXPECT_THAT(sheet, testing::ContainsRegex("族中供养：苛刻<[^>]*>\\(好感" + figure + "，")) << member->fullName();
  }
}

TEST_F(FamilyFationTest, ABranchsTierAndAGroupsTierAreSetFromTheirRows) {
  Open<FamilyFationUI>();
  Expand(wang_);
  // The boxes are fetched again after the tap below, so the selected mark is read from the row as
  // it is then drawn.
  const auto tiers = ShownBoxes(Box(RowOf(wang_))->goFamilyFationSupportLevelBox);
  ASSERT_EQ(tiers.size(), 5u);
  EXPECT_EQ(tiers[0]->textp档位忠诚加成.GetString("text"), "-5");
  EXPECT_EQ(tiers[2]->textp档位忠诚加成.GetString("text"), "0");
  EXPECT_EQ(tiers[3]->textp档位忠诚加成.GetString("text"), "+3");
  Tap(tiers[3]->btnpClick);
  EXPECT_EQ(Tier(wang_), 1);
  EXPECT_TRUE(ShownBoxes(Box(RowOf(wang_))->goFamilyFationSupportLevelBox)[3]->btnpClick.GetBool("selected"));
  // Folded, every row is in view.
  Tap(Box(RowOf(wang_))->btnp展开);
  screen().uiView().sv势力.scrollView().ScrollToTop();
  Step(2);

  // The outer group shows no common tier until all share one.
  const auto group = ShownBoxes(Box(1)->goGlobalServantSupportLevelBox);
  ASSERT_FALSE(group.empty());
  for (const auto& tier : group) EXPECT_FALSE(tier->btnpClick.GetBool("selected")) << tier->textp档位名称.text();
  Tap(group[0]->btnpClick);
  // The group's box 0 puts all three outer branches on -2, overriding the tier wang_ had of its
  // own. The servant branch stays at 0, which shows that the tap reaches only its own group.
  EXPECT_EQ((std::vector{Tier(wang_), Tier(zhao_), Tier(sun_), Tier(zhou_)}), (std::vector{-2, -2, -2, 0}));
  EXPECT_TRUE(ShownBoxes(Box(1)->goGlobalServantSupportLevelBox)[0]->btnpClick.GetBool("selected"));

  // zhou_ is the only servant branch, so the row just above it is the servant group's heading. Box
  // 4 there sets tier 2.
  const auto servants = ShownBoxes(Box(RowOf(zhou_) - 1)->goGlobalServantSupportLevelBox);
  ASSERT_EQ(servants.size(), 5u);
  Tap(servants[4]->btnpClick);
  EXPECT_EQ(Tier(zhou_), 2);
}

TEST_F(FamilyFationTest, AServantBranchIsPromotedOnConfirmation) {
  Open<FamilyFationUI>();
  Expand(zhou_);
  const auto row = Box(RowOf(zhou_));
  // A servant branch shows its own cost block in place of the household list.
  EXPECT_TRUE(row->rtf仆家消耗.activeSelf());
  EXPECT_FALSE(row->rtf家用清单.activeSelf());
  Tap(row->btnp仆家晋升);
  EXPECT_TRUE(Sees("是否将仆家「周」晋升为外家，此后将按家用供养，是否确认？"));
  TapText("确定");
  EXPECT_TRUE(FamilyFactionHelper::IsOuterFaction(zhou_));
  // With zhou_ promoted no servant branch is left, so the heading goes too. The rows follow at
  // once, without reopening the screen.
  EXPECT_EQ(std::ranges::count(RowKinds(), Kind::ServantGlobal), 0);
  EXPECT_TRUE(Sees("仆家数量: 0 / 1"));
}

TEST_F(FamilyFationTest, TheAuthorityButtonExplainsTheBranchsShare) {
  Open<FamilyFationUI>();
  Expand(clan_->officialGenealogyId());
  Tap(Box(0)->btnp权柄详情);
  ASSERT_TRUE(IsShown<FamilyFationContributionUI>());
  EXPECT_TRUE(Sees("占据权柄：100 / 100 （100%）"));
  const auto& entries = UIManager::Instance().GetUI<FamilyFationContributionUI>()->entries();
  // The clan's leader holds all 100 points, so the main house has a single entry.
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].RoleId, clan_->leaderId());
  EXPECT_TRUE(Sees("职位：族长（"));
  // Closed so that the list of branches can be tapped again.
  Tap(UIDefines::FamilyFationContributionUI, "btnpClose");

  // Nobody of the branch holds any authority.
  Expand(wang_);
  Tap(Box(RowOf(wang_))->btnp权柄详情);
  EXPECT_TRUE(Sees("占据权柄：0 / 100 （0%）"));
  EXPECT_TRUE(Sees("此支尚无人执掌权柄"));
}

TEST_F(FamilyFationTest, AKeyRoleOpensTheirSheet) {
  Open<FamilyFationUI>();
  Expand(clan_->officialGenealogyId());
  const auto slots = ShownBoxes(Box(0)->goFamilyFationKeyRoleBox);
  // Four slots are shown although the house has one person; those without a role stay as empty
  // places.
  ASSERT_EQ(slots.size(), 4u);
  EXPECT_FALSE(slots[1]->go存在角色.activeSelf());
  Tap(slots[0]->btnp角色);
  ASSERT_TRUE(IsShown<RoleUI>());
  EXPECT_EQ(UIManager::Instance().GetUI<RoleUI>()->uiParam()->roleId, clan_->leaderId());
}

// Meagre upkeep shows the coming fall of loyalty; a key role who schemes is called to account, not opened.
TEST_F(FamilyFationTest, ASchemingKeyRoleLeadsItsBranchAndIsNotOpened) {
  // The tier and the flag are both set before the screen opens, so the first drawing of the list
  // already has to show them.
  ASSERT_TRUE(FamilyFactionHouseholdHelper::TrySetUpkeepTier(sun_, -2));
  const RoleBasic* schemer = FamilyFactionMemberHelper::GetKeyRoles(sun_).front();
  RoleProtocol::ApplyRoleFlag(schemer->id(), GlobalDefines::角色Flag_勾心斗角);
  Open<FamilyFationUI>();
  // Row 2 is the first place under the outer heading in row 1. sun_ was the last outer branch
  // added, so it is the schemer that brings it ahead of wang_ and zhao_.
  ASSERT_EQ(RowOf(sun_), 2);
  EXPECT_THAT(Box(2)->textp忠诚简易信息.GetString("text"), testing::EndsWith("<color=#B64E48>↓</color>"));
  EXPECT_TRUE(Box(2)->reddot势力.GetNode("redDotGo")->activeSelf());

  Expand(sun_);
  const auto row = Box(RowOf(sun_));
  // The present loyalty comes first, then next year's fall in smaller red text. The size of the
  // fall is left open.
  EXPECT_THAT(row->textp忠诚.GetString("text"), testing::StartsWith("80<color=#B64E48><size=32> (次年-"));
  // The fall is told by what makes it.
  EXPECT_THAT(row->textp忠诚缘由.GetString("text"), testing::StartsWith("忠诚增减：供养「苛刻」-"));
  const auto slots = ShownBoxes(row->goFamilyFationKeyRoleBox);
  ASSERT_GE(slots.size(), 2u);
  EXPECT_TRUE(slots[0]->go勾心斗角.activeSelf());
  // An empty slot must show none of the three marks, so that nothing is left over from a slot that
  // has a role.
  EXPECT_FALSE(slots[1]->go存在角色.activeSelf() || slots[1]->go离心.activeSelf() || slots[1]->go忠贞.activeSelf());
  Tap(slots[0]->btnp角色);
  EXPECT_FALSE(IsShown<RoleUI>());
}

// Uses the plain fixture, since FamilyFationTest would add four branches. With the main house
// alone there is one row and no group heading.
TEST_F(ScreenTest, AClanOfItsMainHouseAloneHasOneRowAndTheTutorialFindsIt) {
  Launch();
  MakePlayerClan();
  auto& screen = Open<FamilyFationUI>();
  ASSERT_EQ(screen.rows().size(), 1u);
  // The tutorial's lookups give nothing for parts that are not drawn. The household list and the
  // upkeep lie inside the folded row, and the clan has no servant branch to expand.
  EXPECT_FALSE(screen.TryGetFirstHouseholdListRect()) << "folded";
  EXPECT_FALSE(screen.TryGetFirstUpkeepRect());
  EXPECT_FALSE(screen.TryGetFirstServantExpandButtonRect());
  const std::optional<Rect> expand = screen.TryGetFirstExpandButtonRect();
  ASSERT_TRUE(expand);
  // Tapping the middle of the returned rectangle proves that it really covers the button, since
  // the row opens only if the tap lands.
  TapAt(expand->center());
  EXPECT_TRUE(screen.TryGetFirstHouseholdListRect());
  EXPECT_TRUE(screen.TryGetFirstKeyRoleButtonRect());
  EXPECT_FALSE(screen.IsFirstBoxOnLowestUpkeepTier());
  // This rectangle is asked for only once the row is open, because the tier buttons are drawn
  // inside it.
  TapAt(screen.TryGetFirstLowestUpkeepButtonRect()->center());
  EXPECT_TRUE(screen.IsFirstBoxOnLowestUpkeepTier());
}

TEST_F(ScreenTest, TheBranchesScreenClosesWithoutThePlayersClan) {
  Launch();
  UIManager::Instance().Show<FamilyFationUI>();
  // No clan was made, so the screen has nothing to list; it is given three frames to close by
  // itself.
  Step(3);
  EXPECT_FALSE(IsShown<FamilyFationUI>());
}

}  // namespace
}  // namespace qelmara
