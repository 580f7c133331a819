/*
 * Plays the rival clan's screen, its popups and the battle screen through simulated taps in a
 * newly started world, and checks the drawn page against the game state beneath it. A test mostly
 * prepares the clan directly (grace, pretexts, envoys, treasury slots), opens a screen, taps nodes
 * by key and row index, then reads both the texts and the clan. One fixture holds a neighbouring
 * clan that most of its tests share; the other opens battles with no war behind them and records
 * what the finish callback receives. Waits between steps matter, because tips, arrows and the
 * camera need time to appear, move or go.
 */
#include <string>

#include "config/tables/tb_item.h"
#include "core/global_defines.h"
#include "gameplay/branches/household_posts/domestic_staff_defines.h"
#include "gameplay/branches/household_posts/domestic_staff_protocol.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/families/npc_clans/family_npc_interact.h"
#include "gameplay/families/queries/family_clan_land_gate.h"
#include "gameplay/families/succession/family_succession_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/rival_clans/development/npc_clan_development_pass.h"
#include "gameplay/rival_clans/diplomacy/family_envoy_protocol.h"
#include "gameplay/rival_clans/diplomacy/family_treasury_protocol.h"
#include "gameplay/rival_clans/family_annexation_protocol.h"
#include "gameplay/rival_clans/family_chronicle_utils.h"
#include "gameplay/rival_clans/schemes/family_scheme_annual_refresh_pass.h"
#include "gameplay/rival_clans/war/family_army_helper.h"
#include "gameplay/rival_clans/war/family_war_defines.h"
#include "gameplay/rival_clans/war/family_war_protocol.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/family.h"
#include "support/test_clans.h"
#include "support/test_schemes.h"
#include "support/ui/list_rows.h"
#include "support/ui/map_points.h"
#include "support/ui/playing_world.h"
#include "support/ui/screen_test.h"
#include "support/worlds/new_world.h"
#include "ui/framework/ui_utils.h"
#include "ui/map/camera/camera_utils.h"
#include "ui/screens/clan/household_posts/family_domestic_staff_ui.h"
#include "ui/screens/clan/rival_clans/family_atmosphere_ui.h"
#include "ui/screens/clan/rival_clans/family_grace_interact_ui.h"
#include "ui/screens/clan/rival_clans/family_infiltration_interact_ui.h"
#include "ui/screens/clan/rival_clans/family_main_ui.h"
#include "ui/screens/clan/rival_clans/family_treasury_ui.h"
#include "ui/screens/clan/schemes/family_grace_scheme_ui.h"
#include "ui/screens/clan/war/battle_ui.h"
#include "ui/screens/clan/war/family_war_ui.h"
#include "ui/screens/estate_economy/buildings/build_select_perfect_ui.h"
#include "ui/screens/news_events_court/family_affair_ui.h"
#include "ui/screens/people/marriage/role_marry_select_ui.h"
#include "ui/screens/people/role_select/role_select_perfect_ui.h"
#include "ui/screens/people/role_ui.h"
#include "ui/screens/popups/dialog_ui.h"
#include "views/battle_ui_view.h"
#include "views/family_affair_ui_view.h"
#include "views/family_main_ui_view.h"
#include "views/family_treasury_ui_view.h"

namespace qelmara {
namespace {

// The same pretext goes to the grant and to the declaration, so a test that declares war directly
// does so on grounds the player has just been given.
constexpr int kBorderConflict = 1;
constexpr int kProposeBonusRow = 0;  // 托媒, the first grace row: grace at least 15, costs 15.

// A neighbour whose land touches the player's, in a new game.
class RivalClanScreensTest : public ScreenTest {
 protected:
  // The rival has to border the player before a test opens its screen: for a clan whose land is
  // not near, most of the dealings are grey and answer with a refusal.
  void SetUp() override {
    Launch();
    StartNewWorld();
    rival_ = &TouchNearestRival();
    rivalId_ = rival_->familyId();
    Wait(3);  // Until the tips of the purchases have gone.
  }

  // Half a second lets the tip come up before the search. The search names no screen, so pass
  // words that the page beneath does not show itself.
  bool SeesTip(std::string_view words) {
    Wait(0.5f);
    return Sees(words);
  }
  void TapMain(std::string_view key) { Tap(UIDefines::FamilyMainUI, key); }
  // The table's entry is dereferenced at once, so the id must be one that the item table holds.
  static std::string NameOf(int itemId) { return Table<cfg::TbItem>().Get(itemId)->Name; }
  // The names of the treasury's rows: on its shelf, and picked for redeeming.
  template <typename Row>
  static std::vector<std::string> NamesIn(const UIScrollView<Row>& list) {
    // The names keep the order of the row views. The redeeming test depends on that, since it
    // turns a name's position here into the row index it taps.
    std::vector<std::string> names;
    for (const auto& row : RowViews<Row>(list.scrollView())) names.push_back(row->textp道具名称.text());
    return names;
  }
  std::vector<std::string> ShelfNames() const { return NamesIn(Treasury().sv可兑换道具); }
  std::vector<std::string> PickedNames() const { return NamesIn(Treasury().sv已选道具); }
  // Needs the treasury to have been opened first, because the screen is dereferenced as it is
  // fetched. ShelfNames and PickedNames carry the same condition.
  static const FamilyTreasuryUIView& Treasury() { return UIManager::Instance().GetUI<FamilyTreasuryUI>()->uiView(); }

  Family* rival_ = nullptr;
  FamilyId rivalId_ = 0;
};

TEST_F(RivalClanScreensTest, TheClanScreenShowsTheClanAndOpensItsPopups) {
  // Set before the screen opens, so its first drawing already has the value: 40 of 100 on the
  // hostile side gives 0.4 there and leaves the friendly bar at 0.
  rival_->Npc()->SetGrace(-40);
  Open<FamilyMainUI>({.familyId = rivalId_});
  EXPECT_TRUE(Sees(rival_->fullName()));
  EXPECT_FLOAT_EQ(Find(UIDefines::FamilyMainUI, "slider负恩义进度条").GetFloat("value"), 0.4f);
  EXPECT_FLOAT_EQ(Find(UIDefines::FamilyMainUI, "slider正恩义进度条").GetFloat("value"), 0.0f);
  EXPECT_TRUE(Find(UIDefines::FamilyMainUI, "go不存在使者").activeInHierarchy());

  TapMain("btnp奢靡介绍");
  ASSERT_TRUE(IsShown<FamilyDecadenceInteractUI>());
  EXPECT_TRUE(Sees("目标奢靡"));
  Tap(UIDefines::FamilyDecadenceInteractUI, "btnp关闭");
  TapMain("btnp和谐介绍");
  EXPECT_TRUE(IsShown<FamilyHarmonyInteractUI>());
  Tap(UIDefines::FamilyHarmonyInteractUI, "btnp关闭");

  TapMain("btnp志向介绍");
  EXPECT_TRUE(SeesTip("重心介绍"));
}

// The heads' portraits wear some bloodlines as horns, marks and tails; the page names those, once each.
TEST_F(RivalClanScreensTest, TheClanScreenNamesTheBloodlinesItsHeadsWear) {
  RoleBasic* leader = RoleManager::Instance().GetRole(rival_->leaderId());
  ASSERT_NE(leader, nullptr);
  // Everyone alive is cleared, not the leader alone, because the heir's bloodlines count too and
  // the heir may be any of them. With nothing left to name, the label has to be hidden.
  for (RoleBasic* member : RoleManager::Instance().GetAliveRolesOfFamily(rivalId_)) member->bloodline().Clear();
  Open<FamilyMainUI>({.familyId = rivalId_});
  EXPECT_FALSE(UIManager::Instance().GetUI<FamilyMainUI>()->uiView().textp血脉.activeInHierarchy());
  UIManager::Instance().Close<FamilyMainUI>();

  // 玄武 draws nothing on a face, and the sheet of each person lists it.
  leader->bloodline().add_bloodline_id_list(4);
  leader->bloodline().add_bloodline_id_list(2);
  leader->bloodline().add_bloodline_id_list(1);
  const PresumptiveHeirResult heir = FamilySuccessionManager::FindPresumptiveHeir(rival_);
  // The heir gets one of the leader's bloodlines as well, so a page that simply joined the two
  // lists would repeat a name. A clan with no heir, or with the leader returned as heir, skips
  // this and still expects the same text.
  if (heir.Heir != nullptr && heir.Heir != leader) heir.Heir->bloodline().add_bloodline_id_list(1);
  Open<FamilyMainUI>({.familyId = rivalId_});
  EXPECT_EQ(UIManager::Instance().GetUI<FamilyMainUI>()->uiView().textp血脉.text(), "血脉：青龙・朱雀");
}

TEST_F(RivalClanScreensTest, AGraceFavourSpendsGraceAndRefreshesBothScreens) {
  rival_->Npc()->SetGrace(15);
  Open<FamilyMainUI>({.familyId = rivalId_});
  TapMain("btnp恩义");
  ASSERT_TRUE(IsShown<FamilyGraceInteractUI>());
  // The cost equals the grace exactly: the row runs.
  Tap(UIDefines::FamilyGraceInteractUI, "btnp执行", kProposeBonusRow);
  EXPECT_EQ(rival_->grace(), 0);
  EXPECT_EQ(rival_->proposeBonusCount(), 1);
  // Neither screen is opened again after the favour, so this line can show 0 only if the clan
  // screen was redrawn when the grace was spent.
  EXPECT_TRUE(Sees(rival_->graceStr() + " · 0"));
  // Now the first condition fails, and its tip names it even though the cost is unaffordable too.
  Tap(UIDefines::FamilyGraceInteractUI, "btnp执行", kProposeBonusRow);
  EXPECT_TRUE(SeesTip("恩义需≥15（当前0）"));
  EXPECT_EQ(rival_->proposeBonusCount(), 1);
}

TEST_F(RivalClanScreensTest, TheTreasuryRedeemsThePickedItemsWithGrace) {
  // The shelf is filled before its slots are read, so the first slot can supply the item. The same
  // call in the next test serves to find an item with a real cost.
  FamilyTreasuryProtocol::EnsureRefreshed(rival_, 0);
  auto& slots = *rival_->Npc()->Proto().mutable_treasury_slots();
  ASSERT_GE(slots.size(), 1);
  const int itemId = slots[0].item_id();
  const int cost = FamilyTreasuryProtocol::GetGraceCost(itemId);
  // Five above the cost makes the spending visible: a cost of 20 would start at 25 and end at 5,
  // whatever the item turns out to be.
  rival_->Npc()->SetGrace(cost + 5);
  const int had = ItemManager::Instance().GetCount(itemId);
  // Copied as a number because slots refers to the clan's live list, which redeeming shortens.
  // Both the confirm button's index and the final count need the size from before.
  const int shelf = slots.size();

  Open<FamilyMainUI>({.familyId = rivalId_});
  TapMain("btnp内库");
  // Each shelf row has its own button under this key, and the screen's confirm button comes after
  // them. With 6 rows the rows answer to 0 to 5 and confirming is 6. Nothing is picked yet, so it
  // only asks for a choice.
  Tap(UIDefines::FamilyTreasuryUI, "btnp兑换", shelf);
  EXPECT_TRUE(SeesTip("请先选择道具"));
  const std::vector<std::string> available = ShelfNames();
  // The row is looked up by name, so the test does not depend on the shelf listing its rows in the
  // order of the slots.
  const int index = static_cast<int>(std::ranges::find(available, NameOf(itemId)) - available.begin());
  Tap(UIDefines::FamilyTreasuryUI, "btnp兑换", index);
  EXPECT_EQ(PickedNames(), std::vector{NameOf(itemId)});
  EXPECT_TRUE(Sees(std::to_string(cost)));
  EXPECT_EQ(ShelfNames(), available) << "a picked item keeps its row";
  Tap(UIDefines::FamilyTreasuryUI, "btnp兑换", shelf);

  EXPECT_TRUE(SeesTip("兑换成功"));
  EXPECT_EQ(ItemManager::Instance().GetCount(itemId), had + 1);
  EXPECT_EQ(rival_->grace(), 5);
  EXPECT_TRUE(PickedNames().empty());
  // Picking left the shelf at its full length; only the completed redemption takes the row away.
  EXPECT_EQ(std::ssize(ShelfNames()), shelf - 1);
}

TEST_F(RivalClanScreensTest, TheSameItemTwiceOnTheShelfIsListedTwiceAndAShortfallKeepsThePicks) {
  FamilyTreasuryProtocol::EnsureRefreshed(rival_, 0);
  auto& slots = *rival_->Npc()->Proto().mutable_treasury_slots();
  ASSERT_GE(slots.size(), 1);
  const int itemId = slots[0].item_id();
  const int cost = FamilyTreasuryProtocol::GetGraceCost(itemId);
  // A free item would never fall short: the grace set below would be -1 and two picks would still
  // cost nothing.
  ASSERT_GT(cost, 0);
  slots.Clear();
  slots.Add()->set_item_id(itemId);
  slots.Add()->set_item_id(itemId);
  // One point short of two: at a cost of 10 this is 19, enough for one item and not for both.
  // After a single redemption 9 is left, which is the cost less one.
  rival_->Npc()->SetGrace(2 * cost - 1);

  Open<FamilyTreasuryUI>({.familyId = rivalId_});
  EXPECT_EQ(ShelfNames(), (std::vector{NameOf(itemId), NameOf(itemId)}));
  // Two rows tapped in turn where they first stood: the first pick must not slide the second row away.
  const Vec2 first = Find(UIDefines::FamilyTreasuryUI, "btnp兑换", 0).screenRect().center();
  const Vec2 second = Find(UIDefines::FamilyTreasuryUI, "btnp兑换", 1).screenRect().center();
  TapAt(first);
  TapAt(second);
  EXPECT_EQ(ShelfNames(), (std::vector{NameOf(itemId), NameOf(itemId)}));
  EXPECT_EQ(PickedNames().size(), 2u);
  EXPECT_TRUE(Sees(std::to_string(2 * cost)));
  // With two rows on the shelf, index 2 is the confirm button. It refuses the whole order rather
  // than redeeming the one item that the grace would cover, and the picks stay for the player to
  // change.
  Tap(UIDefines::FamilyTreasuryUI, "btnp兑换", 2);
  EXPECT_TRUE(SeesTip("恩义不足"));
  EXPECT_EQ(PickedNames().size(), 2u);

  // A picked row's own button puts it back, as the picked list's does.
  TapAt(first);
  EXPECT_EQ(PickedNames().size(), 1u);
  EXPECT_TRUE(Sees(std::to_string(cost)));
  Tap(UIDefines::FamilyTreasuryUI, "btnp退回", 0);
  EXPECT_TRUE(PickedNames().empty());
  // The second row is tapped at the place measured at the start, which still holds because neither
  // picking nor putting back has moved the shelf's rows.
  TapAt(second);
  Tap(UIDefines::FamilyTreasuryUI, "btnp兑换", 2);
  EXPECT_TRUE(SeesTip("兑换成功"));
  // Of two equal slots only one is used up, although both carry the same item id.
  EXPECT_EQ(rival_->Npc()->Proto().treasury_slots_size(), 1);
  EXPECT_EQ(rival_->grace(), cost - 1);
}

TEST_F(RivalClanScreensTest, AWarWithoutPretextLeadsToTheInfiltrationPopupAndWithOneToTheBattle) {
  Open<FamilyMainUI>({.familyId = rivalId_});
  TapMain("btnp宣战");
  ASSERT_TRUE(IsShown<FamilyWarUI>());
  EXPECT_TRUE(Sees("无合法借口（可在渗透界面伪造）"));
  // Without a pretext the same button does not declare anything: it closes the war popup and opens
  // the one where a pretext can be forged.
  Tap(UIDefines::FamilyWarUI, "btnp宣战", 0);
  EXPECT_FALSE(IsShown<FamilyWarUI>());
  ASSERT_TRUE(IsShown<FamilyInfiltrationInteractUI>());
  Tap(UIDefines::FamilyInfiltrationInteractUI, "btnp关闭");

  // The pretext is granted directly instead of being forged through the popup, so this test
  // depends only on the war screen noticing it.
  ASSERT_TRUE(FamilyWarProtocol::TryGrantCasusBelli(rivalId_, kBorderConflict));
  TapMain("btnp宣战");
  EXPECT_TRUE(Sees("拥有合法借口"));
  // An army of zero lets the battle end as soon as it starts, so the end panel can be checked
  // without waiting for strikes to play out.
  FamilyArmyHelper::SetTroopCount(rival_, 0);
  Tap(UIDefines::FamilyWarUI, "btnp宣战", 0);
  EXPECT_FALSE(IsShown<FamilyWarUI>());
  EXPECT_FALSE(IsShown<FamilyMainUI>());
  ASSERT_TRUE(IsShown<BattleUI>());
  ASSERT_TRUE(FamilyWarProtocol::HasActiveWar(rival_));

  Tap(UIDefines::BattleUI, "btnp战斗开始");
  // This start asks for confirmation first. The battles that BattleScreenTest opens by themselves
  // begin at the first tap.
  TapText("确定");
  EXPECT_TRUE(Find(UIDefines::BattleUI, "go战斗结束").activeInHierarchy());
  Tap(UIDefines::BattleUI, "btnp战斗结果");
  EXPECT_FALSE(IsShown<BattleUI>());
  // The war was active when the battle opened and is over once the result has been accepted, so
  // the battle's outcome does reach the war behind it.
  EXPECT_FALSE(FamilyWarProtocol::HasActiveWar(rival_));
}

TEST_F(RivalClanScreensTest, TheChronicleListsTheNewestFirstAndAnAnnexedClansScreenCloses) {
  // More lines than fit, so that rows are drawn again as the list scrolls.
  for (int count = 1; count <= 30; ++count) {
    FamilyChronicleUtils::PushBorderWarEntry(rival_, FamilyWarDefines::BorderWarChronicle_进攻胜, "柳家", count);
  }
  Open<FamilyMainUI>({.familyId = rivalId_});
  // Entries are pushed from count 1 to 30, so the last one is the newest. They differ only in that
  // count, so the line must contain it, or finding the text would not tell the newest entry from
  // the others.
  const std::string newest = FamilyChronicleUtils::FormatRecord(rival_->chronicleEntries().back(), rival_);
  ASSERT_NE(newest.find("30"), std::string::npos);
  EXPECT_TRUE(Sees(newest));

  // Claiming an annexation is done beneath this screen; the clan's lines are freed with it.
  const FamilyId playerId = FamilyManager::Instance().myFamilyId();
  // The screen is left open on purpose while the clan is annexed under it. Nothing reads rival_
  // after this point, since the clan it points to has been absorbed.
  ASSERT_TRUE(FamilyAnnexationProtocol::TryAnnex(rivalId_, playerId, false, false, std::nullopt, nullptr).succeeded);
  EXPECT_FALSE(IsShown<FamilyMainUI>());
}

TEST_F(RivalClanScreensTest, TheSchemeButtonsRefuseWhileAtWar) {
  ASSERT_TRUE(FamilyWarProtocol::TryGrantCasusBelli(rivalId_, kBorderConflict));
  ASSERT_TRUE(FamilyWarProtocol::TryDeclareWar(rivalId_, kBorderConflict));
  Open<FamilyMainUI>({.familyId = rivalId_});
  Wait(3);  // Until the tip of the declaration has gone.
  TapMain("btnp交好");
  EXPECT_TRUE(SeesTip("与该族交战中，无法展开交好"));
  // The two refusals differ in their last word, so the second check cannot be met by the first tip
  // if that is still on show.
  TapMain("btnp阴谋");
  EXPECT_TRUE(SeesTip("与该族交战中，无法展开阴谋"));
}

TEST_F(RivalClanScreensTest, TheRiddlesAreAnsweredOneByOneAndEndWithTheLineTheirScoreEarns) {
  Open<FamilyMainUI>({.familyId = rivalId_});
  TapMain("btnp结交");
  ASSERT_TRUE(IsShown<DialogUI>());
  Tap(UIDefines::DialogUI, "btnp下一步");  // the opening
  int right = 0;
  // The choices go 0, 1, 2, 0, 1 without regard to which is correct, so the score depends on the
  // questions drawn. The test counts the right answers as it goes and works out the ending from
  // that count.
  for (int question = 0; question < 5; ++question) {
    const int before = rival_->grace();
    Tap(UIDefines::DialogUI, "btnp按钮", question % 3);
    const int moved = rival_->grace() - before;
    // Each answer moves grace by exactly 2 either way, and the sign is how the test learns whether
    // the choice was right.
    ASSERT_TRUE(moved == 2 || moved == -2) << "question " << question;
    if (moved > 0) ++right;
    // The number is looked for between the brackets of its colour tags. Otherwise a grace of 2
    // would also be found inside -2 or 12.
    EXPECT_THAT(UIManager::Instance().GetUI<FamilyMainUI>()->uiView().textp恩义值.text(),
                testing::HasSubstr(">" + std::to_string(rival_->grace()) + "<"))
        << "the clan screen under the talk follows";
    Tap(UIDefines::DialogUI, "btnp下一步");  // the answer's explanation
  }
  // Scores of 0 and 1 earn the first line, 2 and 3 the second, 4 and 5 the last.
  const char* closing = right < 2 ? "出得刁钻" : right < 4 ? "有来有往" : "五题几无一失";
  EXPECT_TRUE(Sees(closing)) << right << " right";
  Tap(UIDefines::DialogUI, "btnp下一步");
  EXPECT_FALSE(IsShown<DialogUI>());
  // From a grace of 0, r right answers give 2r - 2(5 - r) = 4r - 10. Three right make 2, none
  // right makes -10.
  EXPECT_EQ(rival_->grace(), 4 * right - 10);

  TapMain("btnp结交");
  EXPECT_TRUE(SeesTip("本年已交好"));
  EXPECT_FALSE(IsShown<DialogUI>());
}

TEST_F(RivalClanScreensTest, OpeningASchemeListClearsItsBadgeOnTheClanScreen) {
  // The yearly pass has to run before the screen opens, so that both scheme lists have something
  // new to announce.
  FamilySchemeAnnualRefreshPass::Run();
  FamilyMainUI& screen = Open<FamilyMainUI>({.familyId = rivalId_});
  // Looks the dot up anew at each call, so the same check serves before and after the list has
  // been opened.
  const auto dot = [&screen] { return screen.uiView().reddot交好.GetNode("redDotGo")->activeSelf(); };
  ASSERT_TRUE(dot());
  TapMain("btnp交好");
  ASSERT_TRUE(IsShown<FamilyGraceSchemeUI>());
  Tap(UIDefines::FamilyGraceSchemeUI, "btnp关闭");
  ASSERT_TRUE(screen.IsShow());
  EXPECT_FALSE(dot());
  // Only the list that was opened loses its mark; the other one has not been looked at and keeps
  // its own.
  EXPECT_TRUE(screen.uiView().reddot阴谋.GetNode("redDotGo")->activeSelf());
}

TEST_F(RivalClanScreensTest, AnEnvoyIsStationedWorksByItsStrategyAndIsRecalled) {
  Open<FamilyMainUI>({.familyId = rivalId_});
  // With nobody appointed there is no one to choose from, so the button leads to the household
  // posts instead of a list of people.
  TapMain("btnp使者");
  EXPECT_TRUE(SeesTip("请先在内务编制任命使者"));
  ASSERT_TRUE(IsShown<FamilyDomesticStaffUI>());
  UIManager::Instance().Close<FamilyDomesticStaffUI>();

  Family& mine = *FamilyManager::Instance().myFamily();
  mine.SetFamilyLevelId(3);  // A level with a seat for an envoy.
  RoleBasic& envoy = AddClanMember(mine, {.age = 30});
  ASSERT_TRUE(DomesticStaffProtocol::Assign(DomesticStaffDefines::PostId_使者, envoy.id()));
  TapMain("btnp使者");
  ASSERT_TRUE(IsShown<RoleSelectPerfectUI>());
  Tap(UIDefines::RoleSelectPerfectUI, "btnpClick", 0);
  EXPECT_FALSE(IsShown<RoleSelectPerfectUI>());
  EXPECT_TRUE(Find(UIDefines::FamilyMainUI, "go存在使者").activeInHierarchy());
  // No strategy has been chosen yet, so this is what a newly stationed envoy works for: grace,
  // with the matching gift button. Changing the strategy below swaps both the promise and the
  // button.
  EXPECT_TRUE(Sees("每年恩义"));
  EXPECT_TRUE(Find(UIDefines::FamilyMainUI, "btnp重金交好").activeInHierarchy());

  TapMain("btnp渗透策略");
  EXPECT_EQ(rival_->Npc()->EnvoyStrategy(), EnvoyStrategy::Infiltration);
  EXPECT_TRUE(Sees("每年渗透"));
  EXPECT_TRUE(Find(UIDefines::FamilyMainUI, "btnp重金打点").activeInHierarchy());

  TapMain("btnp撤销使者");
  EXPECT_TRUE(Find(UIDefines::FamilyMainUI, "go不存在使者").activeInHierarchy());
}

TEST_F(RivalClanScreensTest, AnEnvoyAtAnotherClanIsMovedAfterAskingAndOneAlreadyHereStaysAsHeIs) {
  Family& mine = *FamilyManager::Instance().myFamily();
  mine.SetFamilyLevelId(3);
  RoleBasic& envoy = AddClanMember(mine, {.age = 30});
  ASSERT_TRUE(DomesticStaffProtocol::Assign(DomesticStaffDefines::PostId_使者, envoy.id()));
  Family* elsewhere = nullptr;
  for (Family* clan : FamilyManager::Instance().GetNpcFamilies()) {
    if (clan != rival_) elsewhere = clan;
  }
  ASSERT_NE(elsewhere, nullptr);
  // Stationed through the protocol, so that he is already serving another clan when this screen
  // offers him. That is what brings up the question before the move.
  ASSERT_TRUE(FamilyEnvoyProtocol::Station(elsewhere->familyId(), envoy.id()));

  Open<FamilyMainUI>({.familyId = rivalId_});
  TapMain("btnp使者");
  Tap(UIDefines::RoleSelectPerfectUI, "btnpClick", 0);
  EXPECT_TRUE(Sees("调任确认"));
  EXPECT_TRUE(Sees(envoy.fullName() + " 当前驻于" + elsewhere->fullName() + "，是否调任至此？"));
  TapText("确定");
  EXPECT_FALSE(IsShown<RoleSelectPerfectUI>());
  EXPECT_EQ(rival_->Npc()->EnvoyRoleId(), envoy.id());
  // An envoy serves one clan at a time: taking the new post empties the old one, and 0 stands for
  // no envoy.
  EXPECT_EQ(elsewhere->Npc()->EnvoyRoleId(), 0);

  // The strategy is moved off the one a new envoy starts with. If choosing him again stationed him
  // afresh and reset it, the last check would show that.
  TapMain("btnp渗透策略");
  TapMain("btnp使者");
  Tap(UIDefines::RoleSelectPerfectUI, "btnpClick", 0);
  EXPECT_FALSE(Sees("调任确认"));
  EXPECT_FALSE(IsShown<RoleSelectPerfectUI>());
  EXPECT_EQ(rival_->Npc()->EnvoyStrategy(), EnvoyStrategy::Infiltration);
}

TEST_F(RivalClanScreensTest, TappingTheNeighboursSeatOnTheMapOpensItsScreen) {
  const PlayingWorld world(*this);
  // Fetched again after the playing world has been set up, instead of relying on the clan that the
  // fixture found before it.
  Family& rival = TouchNearestRival();
  std::optional<Cell> seat;
  for (const BuildUnitId unit : rival.buildList()) {
    // The clan's seat is its building with this id. Unit ids that no longer lead to a building are
    // passed over, and if several match, the last one is used.
    const BuildBasic* build = BuildManager::Instance().GetBuild(unit);
    if (build != nullptr && build->buildId() == GlobalDefines::BUILD_POOR_HOUSE_ID) seat = build->pos();
  }
  ASSERT_TRUE(seat.has_value());
  // The order matters: a cell's point on the screen depends on where the camera looks, so the
  // camera is moved and given a second to settle before the cell is turned into a point to tap.
  CameraUtils::CameraFocus(*seat);
  Wait(1);
  TapAt(ScreenPointOf(*seat));
  ASSERT_TRUE(IsShown<FamilyMainUI>());
  EXPECT_TRUE(Sees(rival.fullName()));
}

TEST_F(RivalClanScreensTest, TheListsOpenForAnyClanAndTheDealingsOnlyForANeighbour) {
  Open<FamilyMainUI>({.familyId = rivalId_});
  // The dealings are open to a neighbour, and the page says nothing against them.
  EXPECT_FALSE(Find(UIDefines::FamilyMainUI, "btnp宣战").GetBool("gray"));
  EXPECT_FALSE(UIManager::Instance().GetUI<FamilyMainUI>()->uiView().textp未接壤.activeInHierarchy());
  TapMain("btnp族人总览");
  ASSERT_TRUE(IsShown<RoleSelectPerfectUI>());
  UIManager::Instance().Close<RoleSelectPerfectUI>();
  TapMain("btnp产业总览");
  ASSERT_TRUE(IsShown<BuildSelectPerfectUI>());
  UIManager::Instance().Close<BuildSelectPerfectUI>();
  TapMain("btnp族长");
  ASSERT_TRUE(IsShown<RoleUI>());
  UIManager::Instance().Close<RoleUI>();

  FamilyId farId = 0;
  for (const Family* clan : FamilyManager::Instance().GetNpcFamilies()) {
    // Any clan beyond the land gate will do, and the last one found is kept. The 0 it starts from
    // is no clan's id here, so the assertion after the loop stops the test when every clan is a
    // neighbour.
    if (!FamilyClanLandGate::IsLandNearbyToMyFamily(clan->familyId())) farId = clan->familyId();
  }
  ASSERT_NE(farId, 0);
  UIManager::Instance().Close<FamilyMainUI>();
  Open<FamilyMainUI>({.familyId = farId});
  // Before any tap the page greys what the land gate refuses and says why; the rest stays as it was.
  EXPECT_TRUE(Sees("与本族领地未接壤，灰色诸事皆不可行。"));
  for (const char* gated :
       {"btnp结交", "btnp探底", "btnp恩义", "btnp渗透", "btnp使者", "btnp交好", "btnp阴谋", "btnp宣战", "btnp委托"}) {
    EXPECT_TRUE(Find(UIDefines::FamilyMainUI, gated).GetBool("gray")) << gated;
  }
  for (const char* open : {"btnp内库", "btnp联姻", "btnp族人总览", "btnp产业总览"}) {
    EXPECT_FALSE(Find(UIDefines::FamilyMainUI, open).GetBool("gray")) << open;
  }
  // Grey marks the button as refused but does not stop it from taking taps: it answers with the
  // reason and opens nothing.
  TapMain("btnp宣战");
  EXPECT_TRUE(SeesTip("与本族领地未接壤，无法与该世族交互"));
  EXPECT_FALSE(IsShown<FamilyWarUI>());
  TapMain("btnp内库");
  EXPECT_TRUE(IsShown<FamilyTreasuryUI>());
}

// The refusal of a clan off our border rests where it hides none of the page's words, dense as the page is.
TEST_F(RivalClanScreensTest, TheRefusalOfAFarClanRestsClearOfThePagesWords) {
  FamilyId farId = 0;
  for (const Family* clan : FamilyManager::Instance().GetNpcFamilies()) {
    if (!FamilyClanLandGate::IsLandNearbyToMyFamily(clan->familyId())) farId = clan->familyId();
  }
  ASSERT_NE(farId, 0);
  Open<FamilyMainUI>({.familyId = farId});
  Wait(0.5f);
  constexpr UIDefines kTips[] = {UIDefines::TipsUI};
  // The words are measured before the tap that raises the refusal, so the tip's own text is not
  // among the places it must keep clear of.
  const std::vector<Rect> words = UIUtils::ReadableWords(kTips);
  for (const char* button : {"btnp宣战"}) {
    TapMain(button);
    // Long enough for the tip to reach the place where it rests, and short enough that it is still
    // there to be measured.
    Wait(1.5f);
    const engine::Node* tip = FindText("与本族领地未接壤，无法与该世族交互");
    ASSERT_NE(tip, nullptr) << button;
    for (const Rect& word : words) {
      // The rectangle compared is that of the node holding the text, not of the text alone, so the
      // words must stay clear of everything around the tip's letters too.
      EXPECT_FALSE(tip->parent()->screenRect().Overlaps(word))
          << button << " over " << word.x << "," << word.y << " " << word.width << "x" << word.height;
    }
    Wait(3);
  }
}

// A clan off our border may still offer a commission, which lapses against us unless answered: its commissions open.
TEST_F(RivalClanScreensTest, TheCommissionsOfAClanOffOurBorderCanBeAnswered) {
  FamilyId farId = 0;
  for (const Family* clan : FamilyManager::Instance().GetNpcFamilies()) {
    if (!FamilyClanLandGate::IsLandNearbyToMyFamily(clan->familyId())) farId = clan->familyId();
  }
  ASSERT_NE(farId, 0);
  Open<FamilyMainUI>({.familyId = farId});
  // The same button is tried first with no commission waiting, which shows that it is the
  // commission, and not the button itself, that opens the way further down.
  TapMain("btnp委托");
  EXPECT_TRUE(SeesTip("与本族领地未接壤，无法与该世族交互"));
  EXPECT_FALSE(IsShown<FamilyAffairUI>());
  UIManager::Instance().Close<FamilyMainUI>();

  constexpr int kEscortCommission = 21301;
  // Activated while the clan screen is closed, so the next opening finds it. A result other than
  // null means that the event really started for the far clan.
  ASSERT_NE(GameEventManager::Instance().TryActivate(kEscortCommission, GameEventActivationContext{.FamilyId1 = farId}),
            nullptr);
  Open<FamilyMainUI>({.familyId = farId});
  EXPECT_FALSE(Find(UIDefines::FamilyMainUI, "btnp委托").GetBool("gray"));
  TapMain("btnp委托");
  ASSERT_TRUE(IsShown<FamilyAffairUI>());
  EXPECT_EQ(UIManager::Instance().GetUI<FamilyAffairUI>()->uiView().goAffairBox.usedCount(), 1);
}

TEST_F(RivalClanScreensTest, AMarriageProposalPicksTheirCandidateAndThenOneOfOurs) {
  // Older than anyone the world made for them.
  RoleBasic& bride = AddClanMember(*rival_, {.age = 75, .isMale = false});
  // The proposal needs someone on the player's side too, once their candidate has been picked.
  AddClanMember(*FamilyManager::Instance().myFamily(), {.age = 22});
  Open<FamilyMainUI>({.familyId = rivalId_});
  TapMain("btnp联姻");
  ASSERT_TRUE(IsShown<RoleSelectPerfectUI>());
  // The oldest first.
  Tap(UIDefines::RoleSelectPerfectUI, "btnpClick", 0);
  EXPECT_FALSE(IsShown<RoleSelectPerfectUI>());
  ASSERT_TRUE(IsShown<RoleMarrySelectUI>());
  EXPECT_EQ(Find(UIDefines::RoleMarrySelectUI, "textp名字").GetString("text"), bride.fullName());
}

TEST_F(RivalClanScreensTest, TheVisitAndTheProbeAreHeldOnceAYear) {
  Open<FamilyMainUI>({.familyId = rivalId_});
  TapMain("btnp结交");
  // The year's visit is used up as soon as the talk opens, before a riddle is answered. Closing
  // the dialog early does not give it back, and the probe below follows the same rule.
  EXPECT_TRUE(rival_->Npc()->UsedGraceBefriend());
  ASSERT_TRUE(IsShown<DialogUI>());
  UIManager::Instance().Close<DialogUI>();
  TapMain("btnp结交");
  EXPECT_TRUE(SeesTip("本年已交好"));

  TapMain("btnp探底");
  EXPECT_TRUE(rival_->Npc()->UsedInfiltrationProbe());
  ASSERT_TRUE(IsShown<DialogUI>());
  UIManager::Instance().Close<DialogUI>();
  TapMain("btnp探底");
  EXPECT_TRUE(SeesTip("本年已探底"));
}

// The battle screen on its own, as the console opens it: no officers, no war.
class BattleScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    Launch();
    StartNewWorld();
  }

  // Side A is the opponent and side B the player's clan, so BWin is the player's victory. The
  // callback writes into the fixture, where the count tells a single call from none and the result
  // stays readable after the screen has closed.
  BattleUI& OpenBattle(int troopsA, int troopsB) {
    return Open<BattleUI>({.sideA = {.factionName = "山贼营地", .troopCount = troopsA},
                           .sideB = {.factionName = "沈家", .troopCount = troopsB},
                           .onFinished = [this](const BattleResult& result) {
                             ++finishedCalls_;
                             lastResult_ = result;
                           }});
  }
  bool Shown(std::string_view key) { return Find(UIDefines::BattleUI, key).activeInHierarchy(); }
  // The strike shown last and the troops it left.
  static std::string Playback(BattleUI& battle) {
    // The strike's text and both troop counts are joined into one string, so a single comparison
    // shows whether anything at all has been played since.
    const auto& view = battle.uiView();
    return fmt::format("{} {} {}", view.textp回合文本.text(), view.textpA阵营人数.text(), view.textpB阵营人数.text());
  }
  // A node that cannot be found counts as hidden, because the lookup throws for it. Shown does not
  // catch that, so there a missing node fails the test.
  bool Hidden(std::string_view key) {
    try {
      return !Find(UIDefines::BattleUI, key).activeInHierarchy();
    } catch (const std::exception&) {
      return true;
    }
  }

  int finishedCalls_ = 0;
  BattleResult lastResult_;
};

TEST_F(BattleScreenTest, PlaybackPausesFastForwardsAndSkipsToTheResult) {
  BattleUI& battle = OpenBattle(1000, 1000);
  EXPECT_TRUE(Sees("战前准备"));
  EXPECT_TRUE(Sees("1000人"));
  Tap(UIDefines::BattleUI, "btnp战斗开始");
  ASSERT_TRUE(Shown("go战斗进行中"));
  // The vanguards always duel.
  WaitUntil([&battle] { return battle.uiView().go攻击光点.activeInHierarchy(); }, 5);

  Tap(UIDefines::BattleUI, "btnp战斗暂停");
  EXPECT_TRUE(Shown("btnp战斗继续"));
  EXPECT_TRUE(Hidden("btnp战斗跳过"));
  EXPECT_TRUE(Hidden("btnp战斗快进"));
  const std::string shown = Playback(battle);
  Wait(1.5f);
  EXPECT_EQ(Playback(battle), shown) << "nothing plays while paused";

  // Going on has to come first: speeding up and skipping are hidden while the battle is paused.
  Tap(UIDefines::BattleUI, "btnp战斗继续");
  Tap(UIDefines::BattleUI, "btnp战斗快进");
  EXPECT_TRUE(Hidden("btnp战斗快进"));
  EXPECT_TRUE(Shown("btnp战斗结束快进"));
  Tap(UIDefines::BattleUI, "btnp战斗跳过");
  ASSERT_TRUE(Shown("go战斗结束"));
  EXPECT_TRUE(Sees("战斗结束"));
  EXPECT_TRUE(Hidden("go攻击光点"));
  // The troops and the headline are read now because the result button closes the screen. They can
  // only be compared afterwards, since the callback delivers the result with that same tap.
  const std::string troops =
      fmt::format("{} {}", battle.uiView().textpA阵营人数.text(), battle.uiView().textpB阵营人数.text());
  const bool won = Sees("胜利");
  const bool surrendered = Sees("投降");

  Tap(UIDefines::BattleUI, "btnp战斗结果");
  EXPECT_EQ(finishedCalls_, 1);
  EXPECT_FALSE(IsShown<BattleUI>());
  // Every strike was played out to what the result says.
  EXPECT_EQ(troops, fmt::format("{}人 {}人", lastResult_.troopARemain, lastResult_.troopBRemain));
  EXPECT_EQ(won, lastResult_.outcome == BattleOutcome::BWin);
  // Every outcome other than the player's victory is shown as a surrender, so exactly one of the
  // two headlines fits each result.
  EXPECT_EQ(surrendered, lastResult_.outcome != BattleOutcome::BWin);
}

TEST_F(BattleScreenTest, PausingMidFlightFreezesTheArrowFireUntilThePlayerGoesOn) {
  BattleUI& battle = OpenBattle(1000, 1000);
  Tap(UIDefines::BattleUI, "btnp战斗开始");
  engine::Node& projectile = battle.uiView().go攻击光点;
  WaitUntil([&projectile] { return projectile.activeInHierarchy(); }, 5);
  // A few frames carry the arrow away from its starting point, so the pause catches it in flight.
  Step(3);
  Tap(UIDefines::BattleUI, "btnp战斗暂停");
  const Vec2 frozen = projectile.screenPosition();
  const std::string shown = Playback(battle);
  Wait(1);
  EXPECT_EQ(projectile.screenPosition(), frozen);
  EXPECT_TRUE(projectile.activeInHierarchy());
  Tap(UIDefines::BattleUI, "btnp战斗继续");
  // Only two frames pass, enough for the arrow to move but not to land. The unchanged texts then
  // show that the interrupted strike continued and no new one began.
  Step(2);
  EXPECT_NE(projectile.screenPosition(), frozen);
  EXPECT_EQ(Playback(battle), shown) << "the same arrow flies on";
}

TEST_F(BattleScreenTest, ClosingNeverCallsTheOpenerAndAnEmptySideEndsAtOnce) {
  OpenBattle(1000, 0);
  Tap(UIDefines::BattleUI, "btnp战斗开始");
  EXPECT_TRUE(Shown("go战斗结束"));
  EXPECT_TRUE(Hidden("go攻击光点"));
  EXPECT_TRUE(Sees("投降"));
  Tap(UIDefines::BattleUI, "btnpClose");
  EXPECT_FALSE(IsShown<BattleUI>());
  // Closing the screen is not the same as accepting the result: the opener hears nothing, even
  // though the battle had already ended.
  EXPECT_EQ(finishedCalls_, 0);
}

TEST_F(BattleScreenTest, AnEmptyPlayerSeatOpensTheHouseholdPostsAndShowsWhoeverWasAppointedThere) {
  Family& mine = *FamilyManager::Instance().myFamily();
  mine.SetFamilyLevelId(3);  // A level with seats for the officers.
  RoleBasic& general = AddClanMember(mine, {.age = 30});
  // The general belongs to the clan but holds no post yet, so the player's side has an empty seat
  // when the battle opens.
  Open<BattleUI>({.sideA = {.factionName = "山贼营地", .troopCount = 100},
                  .sideB = {.factionName = mine.fullName(), .troopCount = 100},
                  .requirePlayerGuardOfficers = true});
  Tap(Find(UIDefines::BattleUI, "btnp头像", 3));
  ASSERT_TRUE(IsShown<FamilyDomesticStaffUI>());
  ASSERT_TRUE(DomesticStaffProtocol::Assign(DomesticStaffDefines::PostId_大将, general.id()));
  // The battle screen stays open beneath the posts and is not opened again. It has to pick up the
  // appointment by itself once the posts close.
  UIManager::Instance().Close<FamilyDomesticStaffUI>();
  Step(2);
  EXPECT_TRUE(Sees(general.fullName()));
}

// Grace runs from -100 to 100 over two bars, the hostile half first; the aspiration shows the share of its cost saved.
TEST_F(RivalClanScreensTest, TheGraceBarsAndTheAspirationFollowTheClan) {
  FamilyMainUI& screen = Open<FamilyMainUI>({.familyId = rivalId_});
  const auto bar = [this](const char* key) { return Find(UIDefines::FamilyMainUI, key).GetFloat("value"); };
  const struct {
    int grace;
    float hostile, friendly;
  } graces[] = {{0, 0, 0}, {-40, 0.4f, 0}, {100, 0, 1}};
  for (const auto& [grace, hostile, friendly] : graces) {
    rival_->Npc()->SetGrace(grace);
    // The clan is changed directly while its screen is open, so the screen has to be told to draw
    // again. The aspiration loop below does the same.
    screen.RefreshDisplay();
    EXPECT_FLOAT_EQ(bar("slider负恩义进度条"), hostile) << grace;
    EXPECT_FLOAT_EQ(bar("slider正恩义进度条"), friendly) << grace;
  }

  constexpr cfg::FamilyBehavior kAim = cfg::FamilyBehavior::新建原料建筑;
  rival_->Npc()->SetCurrentBehavior(kAim);
  const int cost = NpcClanDevelopmentPass::GetBehaviorCost(rival_, kAim);
  // A cost of zero would make both reserves in the table 0, and one amount cannot be both nothing
  // saved and fully saved.
  ASSERT_GT(cost, 1);
  const struct {
    int reserve;
    const char* shown;
    float fill;
  } aspirations[] = {{0, "0%", 0}, {cost * 3, "100%", 1}};
  for (const auto& [reserve, shown, fill] : aspirations) {
    rival_->Npc()->SetBuildReserve(reserve);
    // Saving more than the aim costs does not overfill the bar: at a cost of 50 a reserve of 150
    // is three times enough and still shows 100%.
    screen.RefreshDisplay();
    EXPECT_EQ(Find(UIDefines::FamilyMainUI, "textp志向进度").GetString("text"), shown) << reserve;
    EXPECT_FLOAT_EQ(bar("slider进度"), fill) << reserve;
  }
}

TEST(RivalClanScreenRules, TierColoursAndEffects) {
  const struct {
    std::optional<int> tier;
    std::string colour;
  } tiers[] = {{-3, "#AE4A4A"}, {3, "#AE4A4A"}, {7, "#7A52A3"}, {std::nullopt, "#72655B"}, {1, "#32845B"}};
  for (const auto& [tier, colour] : tiers) {
    // The colour function takes a pointer, with null for a clan that has no tier, so the optional
    // is unwrapped only when it holds a value. In a failure message the missing tier appears as 0.
    EXPECT_EQ(FamilyMainUI::TierColor(tier ? &*tier : nullptr), colour) << tier.value_or(0);
  }
  // The coloured text still contains the phrase it replaces, so the search has to continue behind
  // each replacement. Two occurrences check that both are wrapped, and each only once.
  EXPECT_EQ(FamilyInfiltrationInteractUI::FormatEffect("伪造合法借口，再借合法借口"),
            "伪造<color=#C92828>合法借口</color>，再借<color=#C92828>合法借口</color>");
  EXPECT_EQ(FamilyInfiltrationInteractUI::FormatEffect(""), "");
}

}  // namespace
}  // namespace qelmara
