/*
 * Tests the science window: how the tech tree is laid out, when a tech can be researched, and how
 * research seats are opened, filled and emptied. The layout test replaces the tech table with a
 * small tree before opening the window, while the others use the game's own rows. Seats and
 * research are checked both in the view and in the science manager or helper. The last tests add a
 * steward or a servant to see what the window says of refilling a seat and of wages.
 */
#include "ui/screens/estate_economy/science/science_main_ui.h"
#include "config/tables/tb_science_tree.h"
#include "gameplay/branches/household_posts/domestic_staff_defines.h"
#include "gameplay/branches/household_posts/domestic_staff_protocol.h"
#include "gameplay/buildings/science/science_helper.h"
#include "gameplay/buildings/science/science_manager.h"
#include "gameplay/buildings/science/science_protocol.h"
#include "gameplay/families/family.h"
#include "gameplay/items/item_protocol.h"
#include "messages/estate/science.h"
#include "support/test_clans.h"
#include "support/test_tables.h"
#include "support/ui/screen_test.h"
#include "support/worlds/new_world.h"
#include "ui/screens/people/role_select/role_select_perfect_ui.h"
#include "views/science_main_ui_view.h"
#include "views/science_node_box_view.h"
#include "views/science_research_box_view.h"

namespace qelmara {
namespace {

// Makes a row for the layout test: the id gives the name, each level costs 10, and the list of
// children gives the tree its shape.
cfg::ScienceTree Tech(int id, std::vector<int> to, int maxLevel = 1) {
  return {.Id = id, .Nane = "技" + std::to_string(id), .MaxLevel = maxLevel, .CostPerLevel = 10, .To = std::move(to)};
}

class ScienceScreenTest : public ScreenTest {
 protected:
  ScienceScreenTest() { Launch(); }

  ScienceMainUI& screen() { return *UIManager::Instance().GetUI<ScienceMainUI>(); }
  ScienceMainUIView& view() { return screen().uiView(); }
  ScienceNodeBoxView& Node(int techId) {
    // Boxes are found by the tech id kept in userData, not by index. It must be stored as an int,
    // since any_cast throws for another type, and the tech must be on the tree now shown, since
    // the result is dereferenced at once.
    return *view().goScienceNodeBox.Find(
        [techId](const ScienceNodeBoxView& box) { return std::any_cast<int>(box.userData) == techId; });
  }
  ScienceResearchBoxView& Seat(int seat) { return view().goScienceResearchBox[seat]; }
  bool SeesTip(std::string_view words) {
    Step();
    return Sees(words);
  }

  // Set before the constructor's body runs, so the world is there when Launch is called.
  Family& clan = StartNewWorld();
};

TEST_F(ScienceScreenTest, TheRootsChildrenStartTheColumnsAndTheirChildrenFollow) {
  // 6 is reached first through 2, then again through 3.
  SetRows<cfg::TbScienceTree>(
      {Tech(1, {2, 3, 4, 5}), Tech(2, {6}), Tech(3, {6}), Tech(4, {}), Tech(5, {}), Tech(6, {}, 0)});
  Open<ScienceMainUI>();
  ASSERT_EQ(view().goScienceNodeBox.usedCount(), 6);
  const auto at = [this](int techId) { return Node(techId).root.anchoredPosition(); };
  // Rows lie 230 apart, at -100, -330 and -560, and the three columns 300 apart. The root's fourth
  // child finds no fourth column and shares the place of the third at 300. Tech 6 stays under 2,
  // the parent that reached it first.
  EXPECT_EQ(at(1), (Vec2{0, -100}));
  EXPECT_EQ(at(2), (Vec2{-300, -330}));
  EXPECT_EQ(at(3), (Vec2{0, -330}));
  EXPECT_EQ(at(4), (Vec2{300, -330}));
  EXPECT_EQ(at(5), (Vec2{300, -330}));
  EXPECT_EQ(at(6), (Vec2{-300, -560}));
  // The height is the depth of the last row, 560, plus 200; an empty tree keeps just the 200, as
  // checked below.
  EXPECT_FLOAT_EQ(view().rtf科技树.size().y, 760);

  // Lines lead from a parent to the columns of its children. The root has children in all three; 2
  // has 6 straight below it; 3 reaches 6 one column to the left; 4 has no children and no line.
  EXPECT_TRUE(Node(1).go左连线.activeSelf());
  EXPECT_TRUE(Node(1).go垂线.activeSelf());
  EXPECT_TRUE(Node(1).go右连线.activeSelf());
  EXPECT_TRUE(Node(2).go垂线.activeSelf());
  EXPECT_FALSE(Node(2).go左连线.activeSelf());
  EXPECT_TRUE(Node(3).go左连线.activeSelf());
  EXPECT_FALSE(Node(4).go垂线.activeSelf());
  // Its row gives a top level of 0, yet the box counts it as one level.
  EXPECT_EQ(Node(6).textp节点进度.text(), "0/1");

  // The garden's root has no row here.
  Tap(view().btnp园林科技);
  EXPECT_EQ(view().goScienceNodeBox.usedCount(), 0);
  EXPECT_FLOAT_EQ(view().rtf科技树.size().y, 200);
  Tap(view().btnpClose);
  // Opening again brings back the family tree and not the garden tab that was left.
  Open<ScienceMainUI>();
  EXPECT_EQ(view().goScienceNodeBox.usedCount(), 6);
}

TEST_F(ScienceScreenTest, ATechIsResearchedOnlyWhenItCanBe) {
  Open<ScienceMainUI>();
  const int root = ScienceMainUI::FamilyRootId;
  // With no points yet, the window names the cost but does not ask whether to unlock, so its
  // button merely closes it.
  Tap(Node(root).btnp科技);
  EXPECT_TRUE(Sees("消耗 30 科研点数"));
  EXPECT_FALSE(Sees("是否解锁？"));
  TapText("确定");

  // Exactly the price is given, so the points shown after the unlock must be 0.
  ScienceProtocol::ModifyResearchPoints(30);
  Step();
  Tap(Node(root).btnp科技);
  EXPECT_TRUE(Sees("是否解锁？"));
  TapText("确定");
  EXPECT_EQ(ScienceHelper::GetNodeLevel(root), 1);
  EXPECT_TRUE(SeesTip("解锁成功"));
  EXPECT_EQ(Node(root).textp节点进度.text(), "1/1");
  EXPECT_EQ(view().textp科研点数.text(), "0");

  // Done: the effect alone.
  Tap(Node(root).btnp科技);
  EXPECT_TRUE(Sees("家学渊源"));
  EXPECT_FALSE(Sees("消耗 30 科研点数"));
  EXPECT_FALSE(Sees("是否解锁？"));
}

TEST_F(ScienceScreenTest, SeatsOpenInOrderAndForYuanbao) {
  Open<ScienceMainUI>();
  ASSERT_TRUE(ScienceHelper::IsResearcherSlotUnlocked(0));
  ASSERT_FALSE(ScienceHelper::IsResearcherSlotUnlocked(1));
  // Seat 2 is tapped while seat 1 is still closed, so the answer is about the order of the seats
  // and no purchase is offered.
  Tap(Seat(2).btnpClick);
  EXPECT_TRUE(SeesTip("请先解锁前一个研究员席位（当前席位需"));

  // Item 2 is the yuanbao that the question asks for, and 20 is the whole price.
  ItemProtocol::AddItem(2, 20);
  Tap(Seat(1).btnpClick);
  EXPECT_TRUE(Sees("是否花费20元宝提前解锁？"));
  TapText("确定");
  EXPECT_TRUE(ScienceHelper::IsResearcherSlotUnlocked(1));
  EXPECT_TRUE(Seat(1).go加号.activeSelf());

  Tap(Seat(0).btnpClick);
  ASSERT_TRUE(IsShown<RoleSelectPerfectUI>());
  Tap(UIDefines::RoleSelectPerfectUI, "btnpClick");
  EXPECT_FALSE(IsShown<RoleSelectPerfectUI>());
  // The list in the progress message runs in seat order, and an npc_id of 0 means that the seat is
  // empty.
  EXPECT_EQ(ScienceManager::Instance().ResearchProgress().researcher_list(0).npc_id(), clan.leaderId());
  EXPECT_TRUE(Seat(0).go姓名.activeSelf());
  Tap(Seat(0).btnp撤职);
  EXPECT_EQ(ScienceManager::Instance().ResearchProgress().researcher_list(0).npc_id(), 0);
  EXPECT_FALSE(SeesTip("开春")) << "nobody refills a seat without a steward";
}

// The steward deals a servant into an emptied research seat each spring at the dearest wage; dismissing him says so.
TEST_F(ScienceScreenTest, EmptyingASeatWhileAStewardServesSaysHeRefillsIt) {
  ASSERT_TRUE(DomesticStaffProtocol::Assign(DomesticStaffDefines::PostId_管家, AddClanMember(clan, {.age = 40}).id()));
  AddBranch(clan, "孙", {30}, true);
  // The branch was added last and has one member, so the servant is the last of the clan's roles.
  // Read this before adding anyone else.
  const RoleId servant = clan.roleList().back();
  ASSERT_TRUE(ScienceProtocol::AppointResearcher(0, servant));
  Open<ScienceMainUI>();
  Tap(Seat(0).btnp撤职);
  EXPECT_EQ(ScienceManager::Instance().ResearchProgress().researcher_list(0).npc_id(), 0);
  EXPECT_TRUE(SeesTip("管家明年开春会补上此缺，空位锁不住"));
  EXPECT_TRUE(Sees("不愿付俸，可换上本家子弟再点「锁定」")) << "a servant's seat says how to keep his wage off";
}

// A servant in a research seat draws the dearest wage a servant can, and the steward may have put him there unasked:
// the seat says what it costs, where the player can dismiss him or lock a clansman in.
TEST_F(ScienceScreenTest, AServantsSeatShowsHisWage) {
  AddBranch(clan, "孙", {30}, true);
  const RoleId servant = clan.roleList().back();
  ASSERT_TRUE(ScienceProtocol::AppointResearcher(0, servant));
  Open<ScienceMainUI>();
  EXPECT_THAT(Seat(0).textp加成.text(), testing::HasSubstr("年俸500"));

  // The leader takes the same seat with no dismissal first; appointing replaces whoever sits
  // there. The change is made by a game call, so a Step must pass before the seat is read again.
  ASSERT_TRUE(ScienceProtocol::AppointResearcher(0, clan.leaderId()));
  Step();
  EXPECT_THAT(Seat(0).textp加成.text(), testing::Not(testing::HasSubstr("年俸"))) << "the clan's own draw nothing";
}

}  // namespace
}  // namespace qelmara
