/*
 * Checks who takes over when a clan's leader dies or leaves, and what happens when nobody can.
 * Most tests report a death through Kill and then read the new leader, the recorded screens or the
 * open dialog. A rival's succession is settled at once, while the player gets a notice, then an
 * heir picker, or a game over. Deaths during a turn advance hold the player's dialogs back until
 * OnCloudEndExpend, which also replaces rival leaders who have left. FrameClock::Step stands for a
 * frame passing, when a displaced dialog can return.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/routines/frame_clock.h"
#include "config/tables/tb_build_main.h"
#include "config/tables/tb_family_border_color.h"
#include "config/tables/tb_role_chronicle_body.h"
#include "core/global_defines.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/families/succession/family_succession_manager.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/lineage/yearly/role_death_component.h"
#include "gameplay/roles/role_manager.h"
#include "messages/save/main.h"
#include "support/recorders/log_capture.h"
#include "support/recorders/succession_recorder.h"
#include "support/test_clans.h"
#include "support/test_people.h"
#include "support/test_tables.h"
#include "support/worlds/test_estate.h"

namespace qelmara {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Marks the role dead before reporting it, so the search for an heir already sees the death. Both
// calls are needed, since the succession starts from the report.
void Kill(RoleBasic& role) {
  role.SetDeath();
  FamilySuccessionManager::OnRoleDied(&role);
}

// Advances a year in which the given thing happens between the clans' two steps.
void AdvanceYear(Action duringTheYear) {
  struct Step final : IGameTurn {
    void GameTurnEnd() override { action(); }
    void GameTurnStart() override {}
    Action action;
  } step;
  step.action = std::move(duringTheYear);
  // The list order matters: FamilyManager has ended its turn by the time the action runs, and its
  // start of the new turn is still to come.
  GameTurnManager::Instance().Init({&FamilyManager::Instance(), &step});
  GameTurnManager::Instance().NextTurn();
}

class SuccessionTest : public testing::Test {
 protected:
  std::string OpenTitle() const { return dialogs.notify ? dialogs.notify->title : ""; }

  // Expects the game over dialog to be open already, then confirms it and checks the return to the
  // main menu. The title is asserted because the next line dereferences the dialog; a failure
  // there leaves this helper but not the calling test.
  void ExpectGameOver(const std::string& reason) {
    EXPECT_TRUE(player.IsDestroyed());
    ASSERT_EQ(OpenTitle(), "游戏结束");
    EXPECT_THAT(dialogs.notify->content, HasSubstr(reason));
    dialogs.Press("确定");
    EXPECT_TRUE(screens.returnedToMainMenu);
    EXPECT_FALSE(FamilySuccessionManager::IsPlayerSuccessionInProgress());
  }

  // The recorder of screens is built from the dialog recorder, so this order of declaration has to
  // stay.
  NotifyRecorder dialogs;
  SuccessionRecorder screens{dialogs};
  Family& player = MakePlayerClan({.borderColor = 1});
  Family& rival = MakeRivalClan({.surname = "王", .level = 5, .borderColor = 2});
};

TEST_F(SuccessionTest, ARivalPassesToTheFirstBornOfTheEldestChildrenThenToItsOldestMember) {
  RoleBasic& uncle = AddClanMember(rival, {.age = 60});
  RoleBasic& laterUncle = AddClanMember(rival, {.age = 60});
  AddClanMember(rival, {.age = 9, .parent = &LeaderOf(rival)});
  RoleBasic& firstTwin = AddClanMember(rival, {.age = 12, .parent = &LeaderOf(rival)});
  AddClanMember(rival, {.age = 12, .parent = &LeaderOf(rival)});

  // Each round kills the leader installed by the last one, and the preview must name the same heir
  // as the real succession. The two children aged 12 tie and the first added wins, while the tie
  // between the two members aged 60 goes to the later one. Once the first twin leads and dies
  // childless, age decides, so both uncles come before the remaining children.
  for (const RoleBasic* heir : {&firstTwin, &laterUncle, &uncle}) {
    const PresumptiveHeirResult preview = FamilySuccessionManager::FindPresumptiveHeir(&rival);
    EXPECT_EQ(preview.Heir, heir);
    EXPECT_FALSE(preview.HasCrisis());
    Kill(LeaderOf(rival));
    EXPECT_EQ(rival.leaderId(), heir->id());
  }
}

TEST_F(SuccessionTest, ThePreviewWarnsOfEachWayTheMainLineCanEnd) {
  const auto crisis = [&] { return FamilySuccessionManager::FindPresumptiveHeir(&rival).CrisisText; };
  EXPECT_EQ(crisis(), "主世系无人承续，族长离世后本族将灭亡。");
  AddClanMember(rival, {.mainLine = false});
  EXPECT_EQ(crisis(), "主世系无人承续，族长离世后旁支将易主掌家。");
  // The side member is still there, so this also shows that a child of the leader living in
  // another clan outranks a side branch in the warning.
  AddClanMember(player, {.parent = &LeaderOf(rival)});
  EXPECT_EQ(crisis(), "嫡系已入李氏，族长离世后本族将并入李氏。");
}

TEST_F(SuccessionTest, ASideBranchFoundsANewClanOnTheOldEstate) {
  SetRows<cfg::TbFamilyBorderColor>({{.Id = 1}, {.Id = 2}, {.Id = 3}});
  const Cell home = rival.centerPos();
  rival.AddBuild(77);
  rival.AddServant(4);
  RoleBasic& youth = AddClanMember(rival, {.age = 18, .mainLine = false});
  RoleBasic& elder = AddClanMember(rival, {.age = 50, .mainLine = false, .surname = "陈"});

  Kill(LeaderOf(rival));

  EXPECT_TRUE(rival.IsDestroyed());
  EXPECT_TRUE(rival.IsWild());
  // Read after the death, because the elder belongs to a different clan from then on.
  const Family& line = *elder.family();
  EXPECT_EQ(line.fullName(), "陈家");
  EXPECT_EQ(line.leaderId(), elder.id());
  EXPECT_EQ(line.officialGenealogyId(), elder.genealogyId());
  EXPECT_THAT(line.aliveRoleList(), ElementsAre(youth.id(), elder.id()));
  // The new line starts at level 2, not at the fallen clan's 5, and the 4 servants do not pass on,
  // although the land and building 77 do.
  EXPECT_EQ(line.level(), 2);
  EXPECT_EQ(line.servantCount(), 0);
  // Colours 1 and 2 belong to the two clans of the fixture, which leaves 3.
  EXPECT_EQ(line.borderColorIndex(), 3);
  EXPECT_EQ(FamilyManager::Instance().IsPosHasOwner(home), line.familyId());
  EXPECT_EQ(FamilyManager::Instance().IsBuildHasOwner(77), line.familyId());
  EXPECT_THAT(FamilyManager::Instance().GetNearbyFamilies(player.familyId()), ElementsAre(line.familyId()));
  ASSERT_EQ(screens.changes.size(), 1u);
  EXPECT_EQ(screens.changes[0].oldFamilySurname, "王");
  EXPECT_EQ(screens.changes[0].centerPos, home);
}

// The year's deaths take the leader and everyone at the end of their years in one pass. A widow past her years
// founding the new line would die later in that pass and hand the seat on again in the same year.
TEST_F(SuccessionTest, TheYearsDeathsFoundOneNewLineWithSomeoneWhoOutlivesThem) {
  RoleBasic& leader = LeaderOf(rival);
  leader.SetLifespan(leader.yearAge());
  RoleBasic& spentWidow = AddClanMember(rival, {.age = 80, .isMale = false, .mainLine = false, .surname = "闵"});
  spentWidow.SetLifespan(78);
  RoleBasic& widow = AddClanMember(rival, {.age = 60, .isMale = false, .mainLine = false, .surname = "庞"});
  widow.SetLifespan(75);
  // By age alone the widow of 80 would be chosen. She is past her lifespan of 78, so the choice
  // falls on the one aged 60, who has until 75.
  EXPECT_EQ(FamilySuccessionManager::FindPresumptiveHeir(&rival).Heir, &widow);

  // The leader comes first in the list, so the widow of 80 is still alive when the heir is sought
  // and has to be passed over for her lifespan.
  RoleManager::Instance().roleDeathComponent().GameTurnStart({&leader, &spentWidow, &widow});

  EXPECT_TRUE(spentWidow.isDead());
  ASSERT_EQ(screens.changes.size(), 1u);
  EXPECT_EQ(screens.changes[0].newLeaderId, widow.id());
  ASSERT_NE(widow.family(), nullptr);
  EXPECT_FALSE(widow.family()->IsDestroyed());
  EXPECT_EQ(widow.family()->leaderId(), widow.id());
}

// When everyone left is past their years, the oldest founds the line as before.
TEST_F(SuccessionTest, WithEveryoneAtTheEndOfTheirYearsTheOldestFoundsTheLine) {
  RoleBasic& elder = AddClanMember(rival, {.age = 80, .mainLine = false, .surname = "陈"});
  elder.SetLifespan(70);
  // Also past the lifespan, so nobody is left to prefer and age decides, 80 against 75.
  AddClanMember(rival, {.age = 75, .mainLine = false}).SetLifespan(70);
  Kill(LeaderOf(rival));
  ASSERT_EQ(screens.changes.size(), 1u);
  EXPECT_EQ(screens.changes[0].newLeaderId, elder.id());
}

// The saved mansion shows the rank, as a load would make it, and belongs to the new line.
TEST_F(SuccessionTest, TheNewLinesMansionShowsItsRank) {
  AddRows<cfg::TbBuildMain>({{.Id = GlobalDefines::BUILD_POOR_HOUSE_ID, .BuildType = cfg::BuildType::家族宅邸}});
  const BuildBasic& mansion =
      AddBuilding(&rival, GlobalDefines::BUILD_POOR_HOUSE_ID, {.level = 5, .cell = rival.centerPos()});
  const RoleBasic& founder = AddClanMember(rival, {.mainLine = false});
  Kill(LeaderOf(rival));
  // The building itself is kept and changes hands: its level falls from 5 to the new line's 2.
  EXPECT_EQ(mansion.level(), 2);
  EXPECT_EQ(mansion.familyId(), founder.familyId());
  EXPECT_NE(mansion.familyId(), rival.familyId());
}

TEST_F(SuccessionTest, AClanWithNobodyLeftFalls) {
  // What stood on the world before the clan outlives it, masterless; what the clan built goes with it.
  const struct {
    cfg::BuildType type;
    bool outlivesTheClan;
  } kBuildings[] = {{cfg::BuildType::名胜古迹, true},
                    {cfg::BuildType::功能节点, true},
                    {cfg::BuildType::自然造物, true},
                    {cfg::BuildType::家族宅邸, false},
                    {cfg::BuildType::原料建筑, false}};
  // Ids are kept rather than references, because some of these buildings are gone after the fall
  // and have to be looked up again.
  std::vector<BuildUnitId> unitIds;
  for (const auto& building : kBuildings) {
    // Adding the type's number gives each building a template of its own.
    const int templateId = 8000000 + static_cast<int>(building.type);
    AddRows<cfg::TbBuildMain>({{.Id = templateId, .BuildType = building.type}});
    unitIds.push_back(AddBuilding(&rival, templateId).unitId());
  }
  const Cell home = rival.centerPos();
  // The other member dies first, so the leader's death finds no heir.
  Kill(AddClanMember(rival));
  Kill(LeaderOf(rival));

  EXPECT_TRUE(rival.IsDestroyed());
  EXPECT_FALSE(FamilyManager::Instance().IsPosHasOwner(home));
  for (std::size_t i = 0; i < unitIds.size(); ++i) {
    const BuildBasic* left = BuildManager::Instance().GetBuild(unitIds[i]);
    EXPECT_EQ(left != nullptr, kBuildings[i].outlivesTheClan) << cfg::ToString(kBuildings[i].type);
    if (left != nullptr) {
      EXPECT_EQ(left->familyId(), 0);
    }
  }
  ASSERT_EQ(screens.falls.size(), 1u);
  // The report still describes the clan as it was: the home plot plus five buildings make 6, and
  // the population of 2 counts both of the dead.
  EXPECT_EQ(screens.falls[0].landCount, 1 + static_cast<int>(unitIds.size()));
  EXPECT_EQ(screens.falls[0].totalPopulation, 2);
  EXPECT_EQ(screens.falls[0].centerPos, home);
}

TEST_F(SuccessionTest, TheSweepReplacesARivalLeaderWhoHasMovedAway) {
  const RoleBasic& brother = AddClanMember(rival);
  // No death is reported here, so nothing but the sweep can notice that the seat is held by a
  // member of another clan.
  LeaderOf(rival).SetFamily(player.familyId());
  FamilySuccessionManager::OnCloudEndExpend();
  EXPECT_EQ(rival.leaderId(), brother.id());
}

TEST_F(SuccessionTest, ThePlayerPicksAnHeir) {
  const RoleBasic& child = AddClanMember(player, {.age = 3});
  // Emptied so that the refill to the maximum under the new leader can be seen.
  SetActionPoints(0);
  Kill(LeaderOf(player));
  EXPECT_TRUE(FamilySuccessionManager::IsPlayerSuccessionInProgress());
  // Confirming the notice opens the picker. A frame then passes to show that the notice, which
  // returns after being displaced by another dialog, stays away while the picker is open.
  dialogs.Press("确定");
  FrameClock::Step();
  EXPECT_EQ(OpenTitle(), "") << "the picker is not interrupted";

  screens.Pick(child.id());
  FrameClock::Step();
  EXPECT_EQ(player.leaderId(), child.id());
  EXPECT_EQ(RoleManager::Instance().ap(), RoleManager::Instance().GetMaxAP());
  EXPECT_FALSE(FamilySuccessionManager::IsPlayerSuccessionInProgress());
  EXPECT_FALSE(screens.IsHeirPickerOpen());
  EXPECT_EQ(OpenTitle(), "");
}

// The notice is the first the player hears of the death, so it says who died, how old, and of what.
TEST_F(SuccessionTest, TheNoticeNamesTheDeadLeaderHerAgeAndTheCause) {
  SetRows<cfg::TbRoleChronicleBody>({{.Id = 302,
                                      .Type = cfg::RoleChronicleType::离世,
                                      .Variant = GlobalDefines::角色编年史_离世_伤病,
                                      .Body = "伤重不治，撒手人寰。"}});
  AddClanMember(player, {.age = 20});
  RoleBasic& leader = LeaderOf(player);
  // This goes through the death component rather than Kill, because the cause is passed here. The
  // cause selects the chronicle row by its variant, and that row's body ends up in the notice.
  RoleManager::Instance().roleDeathComponent().KillRole(&leader, GlobalDefines::角色编年史_离世_伤病, true, false);
  ASSERT_EQ(OpenTitle(), "族长离世");
  EXPECT_THAT(dialogs.notify->content,
              HasSubstr(fmt::format("族长{}享年{}岁，伤重不治，撒手人寰。", leader.fullName(), leader.yearAge())));
  EXPECT_THAT(dialogs.notify->content, HasSubstr("点击确定后将打开继承人选择"));
  // The year's news keeps the word after the notice is gone.
  const auto& news = JoyfulNewsManager::Instance().briefEntryList();
  ASSERT_EQ(news.size(), 1);
  EXPECT_EQ(news[0].type(), static_cast<int>(cfg::JoyfulBriefType::族长辞世));
  EXPECT_EQ(news[0].role_id(), leader.id());
  // The name is left out of the text, since the entry carries the role's id.
  EXPECT_EQ(news[0].extra_name(), fmt::format("{}岁，伤重不治，撒手人寰。", leader.yearAge()));
}

TEST_F(SuccessionTest, ARefusedPickAsksAgain) {
  AddClanMember(player);
  // Off the main line and not the leader's child, so the clan will not accept this pick.
  const RoleBasic& outsider = AddClanMember(player, {.mainLine = false});
  Kill(LeaderOf(player));
  dialogs.Press("确定");

  const LogCapture log;
  screens.Pick(outsider.id());
  EXPECT_TRUE(log.Has("SetFamilyLeader 失败"));
  // The notice is back at once, without a frame passing, so the player is never left without a
  // leader and without a question.
  EXPECT_EQ(OpenTitle(), "族长离世");
}

TEST_F(SuccessionTest, AChildOutsideTheGenealogyTakesOverUnasked) {
  // Being the leader's child is enough to inherit even off the main line, and no notice or picker
  // is shown.
  const RoleBasic& child = AddClanMember(player, {.mainLine = false, .parent = &LeaderOf(player)});
  Kill(LeaderOf(player));
  EXPECT_EQ(player.leaderId(), child.id());
  EXPECT_EQ(OpenTitle(), "");
}

TEST_F(SuccessionTest, AnOnlyChildInAFallenClanEndsTheGame) {
  AddClanMember(rival, {.parent = &LeaderOf(player)});
  // A child in a living clan would be a way out, as the preview's merger warning shows. A
  // destroyed clan cannot carry the line on, and the reason given differs from that for having no
  // descendants.
  rival.MarkDestroyed();
  Kill(LeaderOf(player));
  ExpectGameOver("家族已无力传承");
}

TEST_F(SuccessionTest, TheOfficesFallWithTheHouse) {
  // A rival would be refounded by such a side member, but the player's clan ends.
  RoleBasic& steward = AddClanMember(player, {.mainLine = false});
  // Both sides of the office are set directly, the clan's and the steward's, so the check below
  // covers the steward's own side being cleared.
  player.SetOfficeRoleId(cfg::FamilyOfficeType::礼伯, steward.id());
  steward.SetFamilyOffice(cfg::FamilyOfficeType::礼伯);
  Kill(LeaderOf(player));
  ExpectGameOver("家族已无在世直系血脉成员");
  EXPECT_FALSE(steward.familyOffice());
}

TEST_F(SuccessionTest, TheLastHeirDyingUnderTheNoticeEndsTheGame) {
  RoleBasic& heir = AddClanMember(player);
  Kill(LeaderOf(player));
  Kill(heir);
  // Heirs are looked for again at the moment of confirming, so one who died in the meantime leads
  // to the game over and not to an empty picker.
  dialogs.Press("确定");
  EXPECT_FALSE(screens.IsHeirPickerOpen());
  ExpectGameOver("家族已无在世直系血脉成员");
}

TEST_F(SuccessionTest, ANoticeThatAnotherDialogReplacedComesBack) {
  RoleBasic& heir = AddClanMember(player);
  // Another dialog takes the notice's place. A passing frame must not push that dialog aside, and
  // the notice returns in the frame after it is closed. Both the death notice and the game over
  // have to behave this way.
  const auto expectItComesBack = [&](const std::string& title) {
    NotifyManager::Instance().SimpleNotify("别事", "");
    FrameClock::Step();
    EXPECT_EQ(OpenTitle(), "别事");
    dialogs.Press("确定");
    FrameClock::Step();
    ASSERT_EQ(OpenTitle(), title);
  };

  Kill(LeaderOf(player));
  expectItComesBack("族长离世");
  Kill(heir);
  dialogs.Press("确定");
  expectItComesBack("游戏结束");
}

TEST_F(SuccessionTest, ADeathDuringTheAdvanceIsAnnouncedAfterTheClouds) {
  AddClanMember(player);
  AdvanceYear([&] { Kill(LeaderOf(player)); });
  // A passing frame is not enough to bring the notice up while the advance is still being shown.
  FrameClock::Step();
  EXPECT_EQ(OpenTitle(), "");

  FamilySuccessionManager::OnCloudEndExpend();
  EXPECT_EQ(OpenTitle(), "族长离世");
}

TEST_F(SuccessionTest, TheYearOutlastsEveryClan) {
  AdvanceYear([&] {
    Kill(LeaderOf(rival));
    Kill(LeaderOf(player));
    // The clans' regular step has already run before this action, so it is called again to show
    // that it copes with both clans having lost their leaders.
    FamilyManager::Instance().GameTurnEnd();
  });
  EXPECT_EQ(OpenTitle(), "");
  FamilySuccessionManager::OnCloudEndExpend();
  ExpectGameOver("家族已无在世直系血脉成员");
}

TEST_F(SuccessionTest, AChildBornLaterInTheYearOfItsFathersDeathCarriesTheLineOn) {
  RoleBasic& father = LeaderOf(player);
  AdvanceYear([&] {
    Kill(father);
    // The child is added after the death was reported, when the clan had no heir. The player's
    // fall therefore has to wait for the end of the advance, or this birth would come too late.
    AddClanMember(player, {.age = 0, .parent = &father});
  });
  EXPECT_FALSE(player.IsDestroyed());
  FamilySuccessionManager::OnCloudEndExpend();
  EXPECT_EQ(OpenTitle(), "族长离世");
}

TEST_F(SuccessionTest, LoadingForgetsAnOpenQuestion) {
  AddClanMember(player);
  Kill(LeaderOf(player));
  // Closing the dialog alone does not end the question, which would return with the next frame.
  // Loading has to drop the pending succession as well.
  NotifyManager::Instance().CloseNotify();

  msg::GameMainData otherSlot;
  FamilyManager::Instance().Load(otherSlot);
  FrameClock::Step();
  EXPECT_FALSE(FamilySuccessionManager::IsPlayerSuccessionInProgress());
  EXPECT_EQ(OpenTitle(), "");
}

TEST_F(SuccessionTest, ADynastyChangeCanBeForcedOnlyOnARival) {
  EXPECT_FALSE(FamilySuccessionManager::ForceDynastyChange(999));
  EXPECT_FALSE(FamilySuccessionManager::ForceDynastyChange(player.leaderId()));
  // The argument is a role's id, and naming a member of the rival is enough: the old clan is
  // destroyed although its leader is alive.
  EXPECT_TRUE(FamilySuccessionManager::ForceDynastyChange(AddClanMember(rival).id()));
  EXPECT_TRUE(rival.IsDestroyed());
}

}  // namespace
}  // namespace qelmara
