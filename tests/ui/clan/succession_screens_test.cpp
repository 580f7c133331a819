#include <functional>

#include "core/global_defines.h"
#include "core/misc_utils.h"
#include "core/turn/game_turn_manager.h"
#include "engine/widgets/text.h"
#include "engine/world/camera.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/families/family.h"
#include "gameplay/families/succession/family_succession_manager.h"
#include "gameplay/lineage/yearly/role_death_component.h"
#include "gameplay/map/grid/hex_metrics.h"
#include "gameplay/newgame/load_manager.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "support/test_clans.h"
#include "support/ui/after_clouds.h"
#include "support/ui/playing_world.h"
#include "support/ui/screen_test.h"
#include "ui/screens/clan/succession/heir_select_ui.h"
#include "ui/screens/clan/succession/the_clan_change_ui.h"
#include "ui/screens/clan/succession/the_clan_fell_ui.h"
#include "ui/screens/clan/succession/the_clan_merge_ui.h"
#include "ui/screens/main/front_end/main_menu_ui.h"
#include "ui/screens/main/main_ui.h"
#include "ui/screens/main/turn_cloud_ui.h"
#include "ui/screens/news_events_court/events/sudden_event_ui.h"
#include "ui/screens/people/role_ui.h"

namespace qelmara {
namespace {

// Named, and sure to live through the year.
RoleBasic& Member(Family& clan, std::string name, MemberSpec spec) {
  RoleBasic& role = AddClanMember(clan, spec);
  role.MainInfo().mutable_identity()->set_name(std::move(name));
  role.MainInfo().mutable_vitals()->set_life_span(90);
  return role;
}

void Kill(RoleBasic& role) { RoleManager::Instance().roleDeathComponent().KillRole(&role, 0, true, false); }

class SuccessionScreensTest : public ScreenTest {
 protected:
  SuccessionScreensTest() { Launch(); }

  TurnCloudUI& clouds() { return *UIManager::Instance().GetUI<TurnCloudUI>(); }
  MainUI& main() { return *UIManager::Instance().GetUI<MainUI>(); }
  // The leader dies while the year's clouds cover the map.
  void LeaderDiesAtTheYearsEnd(RoleBasic& leader) {
    GameTurnManager::Instance().NextTurn();
    ASSERT_TRUE(clouds().IsCloudCovering());
    Kill(leader);
    WaitUntil([this] { return !clouds().IsCloudCovering(); });
  }
  void ConfirmTheNotice() {
    WaitUntil([this] { return Sees("族长离世"); });
    TapText("确定");
    Step(2);
  }
  void PickNth(int nth) { Tap(Find(UIDefines::HeirSelectUI, "btnpClick", nth)); }
};

TEST_F(SuccessionScreensTest, ThePlayerNamesAnHeirAndTheYearGoesOn) {
  const PlayingWorld world(*this);
  Family& clan = world.clan();
  RoleBasic& leader = LeaderOf(clan);
  RoleBasic& child = Member(clan, "幼安", {.age = 9, .parent = &leader});
  RoleBasic& brother = Member(clan, "伯安", {.age = 50});
  const RoleBasic& cousin = Member(clan, "旁安", {.age = 70, .mainLine = false});

  LeaderDiesAtTheYearsEnd(leader);
  EXPECT_TRUE(main().IsPostCloudPopupSequenceRunning());
  ConfirmTheNotice();
  ASSERT_TRUE(IsShown<HeirSelectUI>());
  // The main line only, oldest first, and the list says so; a child may be chosen.
  EXPECT_TRUE(Sees(brother.fullName()));
  EXPECT_TRUE(Sees(child.fullName()));
  EXPECT_FALSE(Sees(cousin.fullName()));
  EXPECT_TRUE(Sees("本族在世直系血脉"));
  EXPECT_FALSE(Sees("连各房与嫁入者"));
  // Kinship is told from a living head; the dead one's "你的儿子" would name the player as the dead.
  EXPECT_FALSE(Sees("你的"));
  PickNth(1);

  EXPECT_FALSE(IsShown<HeirSelectUI>());
  EXPECT_EQ(clan.leaderId(), child.id());
  EXPECT_EQ(RoleManager::Instance().GetMyRole(), &child);
  EXPECT_FALSE(FamilySuccessionManager::IsPlayerSuccessionInProgress());
  // The year's own matters follow the succession.
  PlayOutAfterClouds(*this);
  EXPECT_TRUE(IsShown<MainUI>());
}

// A neighbour's wedding feast, started at the year's end for the head to attend, is met after the succession: it names
// the heir who was chosen, never the head who died.
TEST_F(SuccessionScreensTest, AFeastOfTheYearNamesTheHeirChosenAfterTheHeadDied) {
  const PlayingWorld world(*this);
  Family& clan = world.clan();
  RoleBasic& leader = LeaderOf(clan);
  const std::string dead = leader.fullName();
  RoleBasic& brother = Member(clan, "伯安", {.age = 50});
  Family& host = MakeRivalClan({.surname = "王"});
  Family& bridesClan = MakeRivalClan({.surname = "李"});
  GameEventActivationContext context;
  context.RoleId2 = Member(host, "王郎", {.age = 20, .isMale = true, .parent = &LeaderOf(host)}).id();
  context.RoleId3 = Member(bridesClan, "李娘", {.age = 19, .isMale = false}).id();
  context.FamilyId1 = host.familyId();
  clan.SetFamilyLevelId(GlobalDefines::TIER_寒门);
  GameEventInstance* feast = GameEventManager::Instance().TryActivate(GameEventDefines::GraphId_喜宴暗涌, context);
  ASSERT_NE(feast, nullptr);
  ASSERT_EQ(feast->RoleId1(), leader.id());

  LeaderDiesAtTheYearsEnd(leader);
  ConfirmTheNotice();
  ASSERT_TRUE(IsShown<HeirSelectUI>());
  PickNth(0);
  ASSERT_EQ(clan.leaderId(), brother.id());

  WaitUntil([this] { return IsShown<SuddenEventUI>(); });
  EXPECT_TRUE(Sees(brother.fullName()));
  EXPECT_FALSE(Sees(dead));
}

TEST_F(SuccessionScreensTest, WhenTheLastHeirDiesBeforeTheChoiceTheClanComesToItsEnd) {
  const PlayingWorld world(*this);
  Family& clan = world.clan();
  RoleBasic& heir = Member(clan, "仲安", {.age = 30});

  LeaderDiesAtTheYearsEnd(LeaderOf(clan));
  ConfirmTheNotice();
  ASSERT_TRUE(IsShown<HeirSelectUI>());
  Kill(heir);
  Step(2);

  // The empty picker gives way, and the succession settles the clan's end.
  EXPECT_FALSE(IsShown<HeirSelectUI>());
  ConfirmTheNotice();
  WaitUntil([this] { return Sees("游戏结束"); });
  EXPECT_TRUE(clan.IsDestroyed());
}

TEST_F(SuccessionScreensTest, ARivalWithNoOneLeftFallsAndTheAnnouncementShowsWhatItLeft) {
  const PlayingWorld world(*this);
  const Cell seat{30, 30, 0};
  Family& rival = MakeRivalClan({.surname = "王", .cells = {seat, {31, 30, 0}}});
  RoleBasic& lastLeader = LeaderOf(rival);
  const std::string name = lastLeader.fullName();
  Kill(lastLeader);
  Step(2);

  ASSERT_TRUE(IsShown<TheClanFellUI>());
  EXPECT_TRUE(rival.IsDestroyed());
  EXPECT_TRUE(Sees("末代族长：" + name));
  EXPECT_TRUE(Sees("王氏主世系断绝，无人承续，其宅邸与产业已从地图上消散。"));
  EXPECT_TRUE(Sees("灭亡时间：第" + MiscUtils::NumberToChinese(CurrentTurn()) + "年"));
  EXPECT_TRUE(Sees("土地：2"));
  EXPECT_TRUE(Sees("家族总人数：1"));

  // Locating keeps the announcement open, and brings the whole seat into the map below it, where it is seen.
  Tap(UIDefines::TheClanFellUI, "btnp定位");
  Wait(1.5f);
  EXPECT_TRUE(IsShown<TheClanFellUI>());
  EXPECT_NEAR(engine::Camera::Main().position().x, HexMetrics::CellToWorld(seat).x, 0.05f);
  const Vec2 seatOnScreen = engine::Camera::Main().WorldToScreenPoint(HexMetrics::CellToWorld(seat));
  const Rect panel = Find(UIDefines::TheClanFellUI, "rtfbg").screenRect();
  EXPECT_LT(seatOnScreen.y + 180, panel.y);  // the gatehouse over the cell clear of the panel
  EXPECT_GT(seatOnScreen.y - 90, 180);       // and the plate under it clear of the bottom row
  Tap(UIDefines::TheClanFellUI, "btnp头像框");
  ASSERT_TRUE(IsShown<RoleUI>());
  EXPECT_EQ(UIManager::Instance().GetUI<RoleUI>()->uiParam()->roleId, lastLeader.id());
  UIManager::Instance().Close<RoleUI>();
  Step(2);
  TapText("知晓");
  EXPECT_FALSE(IsShown<TheClanFellUI>());
}

// Each announcement that locates a seat leaves it whole in the map between its panel and the main screen's bottom
// row, whose seal of the year stands higher than the bar, and centres it once acknowledged.
TEST_F(SuccessionScreensTest, LocatingFromAnyAnnouncementShowsTheWholeSeatBetweenThePanelAndTheBottomRow) {
  const PlayingWorld world(*this);
  const Cell seat{30, 30, 0};
  MakeRivalClan({.surname = "王", .cells = {seat, {31, 30, 0}}});
  const RoleId leader = LeaderOf(world.clan()).id();
  struct Case {
    const char* what;
    UIDefines id;
    bool clearOfTheSeal;  // a merger's panel is too tall to leave that room: the seat stands beside the seal
    std::function<void()> open;
  };
  const Case cases[] = {
      {"家族易主", UIDefines::TheClanChangeUI, true,
       [&] {
         Open<TheClanChangeUI>({.changeTurn = 13,
                                .oldLeaderId = leader,
                                .oldFamilySurname = "庞",
                                .newLeaderId = leader,
                                .newFamilySurname = "平",
                                .newFamilyLevelName = "寒门",
                                .centerPos = seat});
       }},
      {"宗祧断绝", UIDefines::TheClanFellUI, true,
       [&] {
         Open<TheClanFellUI>({.familyLevelName = "寒门",
                              .fallTurn = 13,
                              .lastLeaderId = leader,
                              .familySurname = "庞",
                              .landCount = 2,
                              .centerPos = seat});
       }},
      {"宗祧并入", UIDefines::TheClanMergeUI, false,
       [&] {
         Open<TheClanMergeUI>({.absorbedLastLeaderId = leader,
                               .absorbedFamilySurname = "庞",
                               .receiverFamilySurname = "王",
                               .receiverFamilyFullName = "王氏家族",
                               .landCount = 2,
                               .locatePos = seat});
       }},
  };
  const Rect seal = Find(UIDefines::MainUI, "btnp下一回合").screenRect();
  const Rect bar = Find(UIDefines::MainUI, "rtf功能栏").screenRect();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.open();
    Tap(c.id, "btnp定位");
    Wait(1.5f);
    ASSERT_TRUE(Sees(c.what));
    const Rect panel = Find(c.id, "rtfbg").screenRect();
    const float seatY = engine::Camera::Main().WorldToScreenPoint(HexMetrics::CellToWorld(seat)).y;
    EXPECT_LT(panel.y + panel.height, 1920 - 250);  // still under the top bar
    EXPECT_LT(seatY + 200, panel.y);                // the gatehouse and its bubble clear of the panel
    EXPECT_GT(seatY - 100, bar.y + bar.height);     // the plate clear of the bar
    if (c.clearOfTheSeal) {
      EXPECT_GT(seatY - 100, seal.y + seal.height);
    }
    // Acknowledged, the announcement takes its panel away, and the seat moves up from the strip to the map's middle.
    TapText("知晓");
    Wait(1.5f);
    ASSERT_FALSE(IsShown<TheClanMergeUI>() || IsShown<TheClanChangeUI>() || IsShown<TheClanFellUI>());
    EXPECT_NEAR(engine::Camera::Main().WorldToScreenPoint(HexMetrics::CellToWorld(seat)).y, 1920 / 2, 10);
  }
}

TEST_F(SuccessionScreensTest, ClansThatFallTogetherAreAnnouncedInTurn) {
  const PlayingWorld world(*this);
  Family& first = MakeRivalClan({.surname = "王"});
  Family& second = MakeRivalClan({.surname = "赵"});
  Kill(LeaderOf(first));
  Kill(LeaderOf(second));
  Step(2);

  for (const char* surname : {"王", "赵"}) {
    SCOPED_TRACE(surname);
    ASSERT_TRUE(IsShown<TheClanFellUI>());
    EXPECT_TRUE(Sees(std::string(surname) + "氏主世系断绝，无人承续，其宅邸与产业已从地图上消散。"));
    TapText("知晓");
    Step(2);
  }
  EXPECT_FALSE(IsShown<TheClanFellUI>());
  EXPECT_TRUE(first.IsDestroyed() && second.IsDestroyed());
}

TEST_F(SuccessionScreensTest, AnnouncementsFallBackForMissingLeadersAndSeats) {
  const PlayingWorld world(*this);
  Open<TheClanFellUI>({.familyLevelName = "寒门", .fallTurn = 12, .lastLeaderId = 999999, .familySurname = "赵"});
  EXPECT_TRUE(Sees("末代族长：—"));
  EXPECT_TRUE(Sees("灭亡时间：第十二年"));
  EXPECT_ANY_THROW(Find(UIDefines::TheClanFellUI, "avatarRoleMask"));  // hidden
  const float x = engine::Camera::Main().position().x;
  Tap(UIDefines::TheClanFellUI, "btnp定位");
  Wait(1.5f);
  EXPECT_EQ(engine::Camera::Main().position().x, x);
  TapText("知晓");

  Open<TheClanChangeUI>({.changeTurn = 12,
                         .oldLeaderId = 999999,
                         .oldFamilySurname = "赵",
                         .newLeaderId = LeaderOf(world.clan()).id(),
                         .newFamilySurname = "钱",
                         .newFamilyLevelName = "寒门"});
  EXPECT_TRUE(Sees("易主时间：第十二年"));
  EXPECT_TRUE(Sees("赵氏主世系断绝，旁支于原址开立新族钱氏，门第重置为寒门。"));
  EXPECT_TRUE(Sees("—"));
  EXPECT_ANY_THROW(Find(UIDefines::TheClanChangeUI, "avatar旧族长"));
  EXPECT_TRUE(Find(UIDefines::TheClanChangeUI, "avatar新族长").activeSelf());
  TapText("知晓");
  EXPECT_FALSE(IsShown<TheClanChangeUI>());
}

TEST_F(SuccessionScreensTest, ThePlayersAbsorbedClanIsToldWhyAndTheGameEndsOnAcknowledging) {
  const PlayingWorld world(*this);
  Family& clan = world.clan();
  const Cell seat{30, 30, 0};
  Family& rival = MakeRivalClan({.surname = "王", .cells = {seat}});
  const RoleBasic& heir = Member(rival, "承嗣", {.age = 20});
  const RoleBasic& lastLeader = LeaderOf(clan);
  Open<TheClanMergeUI>({.mergeTurn = 12,
                        .absorbedLastLeaderId = lastLeader.id(),
                        .heirChildId = heir.id(),
                        .absorbedFamilySurname = clan.name(),
                        .receiverFamilySurname = "王",
                        .receiverFamilyFullName = "王氏家族",
                        .isPlayerAbsorbed = true,
                        .landCount = 3,
                        .buildCount = 2,
                        .memberCount = 4,
                        .locatePos = seat});

  EXPECT_TRUE(Sees(lastLeader.fullName()));
  EXPECT_TRUE(Sees(clan.name() + "氏主世系断绝，无人承续，族宅已消散，余产并入王氏。"));
  EXPECT_TRUE(Sees("由于本族最后的嫡系" + heir.fullName() + "早已并入王氏，本族宗祧断绝，宗庙领土尽数归入王氏。"));
  EXPECT_TRUE(Sees("王氏家族"));
  for (const char* count : {"土地：3", "建筑：2", "族人：4"}) EXPECT_TRUE(Sees(count)) << count;

  // Locating and the leader's sheet keep the announcement open. The merger's panel is tall: locating steps it up,
  // still under the top bar, so that the whole seat, its gatehouse over the cell and its plate under it, shows in the
  // map between the panel's foot and the bottom row.
  Tap(UIDefines::TheClanMergeUI, "btnp定位");
  Wait(1.5f);
  EXPECT_TRUE(IsShown<TheClanMergeUI>());
  EXPECT_NEAR(engine::Camera::Main().position().x, HexMetrics::CellToWorld(seat).x, 0.05f);
  const Vec2 seatOnScreen = engine::Camera::Main().WorldToScreenPoint(HexMetrics::CellToWorld(seat));
  const Rect panel = Find(UIDefines::TheClanMergeUI, "rtfbg").screenRect();
  EXPECT_LT(panel.y + panel.height, 1920 - 250);
  EXPECT_LT(seatOnScreen.y + 180, panel.y);
  EXPECT_GT(seatOnScreen.y - 90, 180);
  // A second tap finds the seat in view and leaves the panel where it is.
  Tap(UIDefines::TheClanMergeUI, "btnp定位");
  Wait(1.5f);
  EXPECT_EQ(Find(UIDefines::TheClanMergeUI, "rtfbg").screenRect(), panel);
  Tap(UIDefines::TheClanMergeUI, "btnp头像框");
  ASSERT_TRUE(IsShown<RoleUI>());
  EXPECT_EQ(UIManager::Instance().GetUI<RoleUI>()->uiParam()->roleId, lastLeader.id());
  UIManager::Instance().Close<RoleUI>();
  Step(2);

  TapText("知晓");
  EXPECT_FALSE(IsShown<TheClanMergeUI>());
  WaitUntil([this] { return IsShown<MainMenuUI>() && !LoadManager::Instance().isLoading(); });
}

TEST_F(SuccessionScreensTest, AnAbsorptionNamesTheReceiverAsThePlayerSeesIt) {
  const PlayingWorld world(*this);
  const RoleBasic& heir = Member(world.clan(), "承嗣", {.age = 20});
  struct Case {
    const char* what;
    bool isPlayerReceiver;
    RoleId heirChildId;
    std::string reason;
  };
  const Case cases[] = {
      {"between rivals", false, heir.id(),
       "由于赵氏最后的嫡系" + heir.fullName() + "早已并入王氏家族，赵氏宗祧断绝，其土地、产业与族人尽数归入王氏。"},
      {"into the player's clan", true, heir.id(),
       "由于赵氏最后的嫡系" + heir.fullName() + "早已并入本族，赵氏宗祧断绝，其土地、产业与族人尽数归入本族。"},
      {"an heir no longer known", false, 999999,
       "由于赵氏最后的嫡系嫡系早已并入王氏家族，赵氏宗祧断绝，其土地、产业与族人尽数归入王氏。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open<TheClanMergeUI>({.heirChildId = c.heirChildId,
                          .absorbedFamilySurname = "赵",
                          .receiverFamilySurname = "王",
                          .receiverFamilyFullName = "王氏家族",
                          .isPlayerReceiver = c.isPlayerReceiver});
    EXPECT_EQ(Find(UIDefines::TheClanMergeUI, "textp兼并原因").GetString("text"), c.reason);
    UIManager::Instance().Close<TheClanMergeUI>();
  }

  // A last leader who is gone leaves the name empty and hides his portrait; a clan without a seat
  // gives nothing to locate.
  Open<TheClanMergeUI>({.absorbedLastLeaderId = 999999, .absorbedFamilySurname = "赵", .receiverFamilySurname = "王"});
  EXPECT_ANY_THROW(Find(UIDefines::TheClanMergeUI, "avatarRoleMask"));
  EXPECT_EQ(dynamic_cast<engine::Text&>(Find(UIDefines::TheClanMergeUI, "textp末代族长")).plainText(), "");
  const float x = engine::Camera::Main().position().x;
  Tap(UIDefines::TheClanMergeUI, "btnp定位");
  Wait(1.5f);
  EXPECT_EQ(engine::Camera::Main().position().x, x);
  TapText("知晓");
  EXPECT_FALSE(IsShown<TheClanMergeUI>());
  EXPECT_FALSE(LoadManager::Instance().isLoading());  // the game goes on
}

}  // namespace
}  // namespace qelmara
