/*
 * Plays schemes against the nearest rival clan in a whole new world, from the offer to the reward,
 * the failure or the item handed over. The tests drive the same static services a player's actions
 * would, and read the outcome from the active scheme on its line and from the entry the rival
 * keeps for each scheme id. The two longer tests save and load between stages, so each stage must
 * work from stored state alone. Because of those loads they carry the rival's id from stage to
 * stage and look records up again.
 */
#include <gmock/gmock.h>

#include "config/enums/joyful_brief_type.h"
#include "config/tables/tb_family_scheme_quest.h"
#include "config/tables/tb_item.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/lineage/news/joyful_news_manager.h"
#include "gameplay/lineage/yearly/role_death_component.h"
#include "gameplay/rival_clans/schemes/family_scheme_bubble_service.h"
#include "gameplay/rival_clans/schemes/family_scheme_manager.h"
#include "gameplay/rival_clans/schemes/family_scheme_query.h"
#include "gameplay/rival_clans/schemes/family_scheme_runtime.h"
#include "gameplay/rival_clans/schemes/family_scheme_ui_util.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "messages/family_scheme.h"
#include "messages/joyful_news.h"
#include "persistence/save_manager.h"
#include "support/recorders/notify_recorder.h"
#include "support/test_schemes.h"
#include "support/worlds/new_world.h"

namespace qelmara {
namespace {

// SaveAndLoad writes and reads this one slot, so each call replaces the save before it.
constexpr int kSlot = 1;
constexpr int kCallOfFriendship = 101;  // 通家之好: three steps, a plot of the neighbour's land.
constexpr int kNibbleBorder = 201;      // 蚕食其疆: eight years to finish.

using ::testing::Contains;

// Dereferences without a check, so call it only while the line is occupied. The reference must not
// be kept across SaveAndLoad.
const msg::ActiveScheme& Active(cfg::SchemeLine line) { return *FamilySchemeManager::Instance().GetActive(line); }

// An ASSERT here leaves only this helper: a failed save skips the load, and the calling test runs
// on with the failure recorded.
void SaveAndLoad() {
  ASSERT_TRUE(SaveManager::Instance().SaveGame(kSlot, false));
  ASSERT_TRUE(SaveManager::Instance().LoadGame(kSlot));
}

// Looked up afresh: a load replaces every record.
Family& Rival(FamilyId id) { return *FamilyManager::Instance().GetNpcFamily(id); }

TEST(SchemeWorldTest, AGraceSchemeIsOfferedTakenRunAcrossYearsAndRewardedThroughSaves) {
  const NotifyRecorder screen;
  StartNewWorld();
  // Only the id is kept, since a reference to the clan would not outlive the first load.
  const FamilyId rivalId = TouchNearestRival().familyId();
  // Counted before the scheme is taken, so that the plot won at the end shows as exactly one more.
  const int tiles = static_cast<int>(FamilyManager::Instance().myFamily()->posList().size());
  PassYears(1);

  std::vector<int> offered;
  FamilySchemeQuery::CollectOfferedSchemeIds(&Rival(rivalId), cfg::SchemeLine::交好, CurrentTurn(), offered);
  EXPECT_THAT(offered, Contains(kCallOfFriendship));
  EXPECT_TRUE(FamilySchemeManager::Instance().NeedShowGraceSchemeOfferRedDot(rivalId));
  SaveAndLoad();
  // Asked again after the load: the offer must survive as something that can be accepted, not just
  // as a listed id.
  ASSERT_TRUE(FamilySchemeQuery::CanAcceptScheme(&Rival(rivalId), kCallOfFriendship, CurrentTurn()));

  ASSERT_TRUE(FamilySchemeRuntime::TryActivateScheme(kCallOfFriendship, rivalId));
  EXPECT_FALSE(FamilySchemeManager::Instance().NeedShowGraceSchemeOfferRedDot(rivalId)) << "the line is busy";
  EXPECT_EQ(Active(cfg::SchemeLine::交好).steps_size(), 3);
  EXPECT_EQ(FamilySchemeUIUtil::FormatProgressText(&Active(cfg::SchemeLine::交好)), "(0/3)");
  SaveAndLoad();

  // Each step: take the quest, do the deed a year later, report it.
  for (int step = 1; step <= 3; ++step) {
    // Good only until the SaveAndLoad further down the loop, which is why progress is fetched anew
    // after it.
    const msg::ActiveScheme& active = Active(cfg::SchemeLine::交好);
    ASSERT_EQ(active.state(), ::FamilyScheme::ACTIVE_SCHEME_RUNNING) << "step " << step;
    ASSERT_EQ(active.current_step_order(), step);
    // Item 1 is the copper. Steps one and two have each added 5000 by now, and a full purse could
    // meet the last step before its deed is done.
    if (step == 3) ItemManager::Instance().ForceRemoveCopper(ItemManager::Instance().GetCount(1));
    ASSERT_TRUE(FamilySchemeRuntime::TryAcceptStepQuest(cfg::SchemeLine::交好)) << "step " << step;
    // A key person the world has already made fond of the house would finish the step at once.
    const RoleId key = Active(cfg::SchemeLine::交好).steps(step - 1).key_role_id();
    const int liking = RoleManager::Instance().GetRole(key)->favorToPlayerFamily();
    // Only a positive liking is taken back: 25 gets a change of -25, while zero or less is left as
    // it is.
    if (liking > 0) RoleProtocol::ModifyBaseFavor(key, -liking);
    EXPECT_FALSE(FamilySchemeRuntime::TryCompleteStep(cfg::SchemeLine::交好)) << "nothing is done yet";
    PassYears(1);
    SaveAndLoad();
    const msg::SchemeStepProgress& progress = Active(cfg::SchemeLine::交好).steps(step - 1);
    // Favour and copper are both supplied on each step, so the loop need not know which of them
    // the quest asks for.
    RoleProtocol::ModifyBaseFavor(progress.key_role_id(), 60);
    ItemManager::Instance().AddItem(1, 5000);
    // Read after the year has passed and right before the report, so that the difference is the
    // step's own gain. Each step gives 5, capped at 100: 98 becomes 100, not 103.
    const int grace = Rival(rivalId).grace();
    ASSERT_TRUE(FamilySchemeRuntime::TryCompleteStep(cfg::SchemeLine::交好)) << "step " << step;
    EXPECT_EQ(Rival(rivalId).grace(), std::min(grace + 5, 100));
    SaveAndLoad();
  }
  // A completed scheme still holds its line. Only claiming the reward below frees it, so Active
  // may be called here but not after the claim.
  EXPECT_EQ(Active(cfg::SchemeLine::交好).state(), ::FamilyScheme::ACTIVE_SCHEME_COMPLETED);
  EXPECT_EQ(FamilySchemeUIUtil::FormatProgressText(&Active(cfg::SchemeLine::交好)), "(3/3)");

  EXPECT_EQ(FamilySchemeRuntime::TryClaimReward(cfg::SchemeLine::交好), "获得一处邻族地块");
  EXPECT_EQ(static_cast<int>(FamilyManager::Instance().myFamily()->posList().size()), tiles + 1);
  EXPECT_FALSE(FamilySchemeManager::Instance().IsSlotOccupied(cfg::SchemeLine::交好));
  // No year passes from here to the end, so one turn serves both the refusal text and the stored
  // cooldown.
  const int turn = CurrentTurn();
  EXPECT_EQ(FamilySchemeQuery::AcceptRefusal(&Rival(rivalId), kCallOfFriendship, turn), "谋划冷却中，剩余 3 年");
  SaveAndLoad();
  EXPECT_FALSE(FamilySchemeManager::Instance().IsSlotOccupied(cfg::SchemeLine::交好));
  // The cooldown lives in the rival's entry for the scheme and not in the active slot, so it
  // outlasts the scheme and the load. Claimed in turn 5, it would run until turn 8, which the
  // refusal above words as 3 years left.
  EXPECT_EQ(FamilySchemeQuery::FindEntry(&Rival(rivalId), kCallOfFriendship)->cooldown_until_turn(), turn + 3);
}

TEST(SchemeWorldTest, AnIntrigueFailsAtTheYearStartAfterItsKeyPersonDies) {
  const NotifyRecorder screen;
  StartNewWorld();
  const FamilyId rivalId = TouchNearestRival().familyId();
  PassYears(1);
  const int start = CurrentTurn();
  ASSERT_TRUE(FamilySchemeRuntime::TryActivateScheme(kNibbleBorder, rivalId));
  // The term counts from the turn of acceptance: taken in turn 2, the scheme expires at turn 10,
  // and the hint for turn 2 says 8 years.
  EXPECT_EQ(Active(cfg::SchemeLine::阴谋).expire_turn(), start + 8);
  EXPECT_EQ(FamilySchemeUIUtil::FormatInstanceExpireHint(&Active(cfg::SchemeLine::阴谋), start), "剩余 8 年谋划失效");
  SaveAndLoad();

  // steps() counts from zero, so this is the key person of the second step. The death of someone
  // needed only later is enough to fail the scheme.
  const RoleId keyRoleId = Active(cfg::SchemeLine::阴谋).steps(1).key_role_id();
  RoleManager::Instance().roleDeathComponent().KillRole(RoleManager::Instance().GetRole(keyRoleId), 0, false, false);
  ASSERT_TRUE(FamilySchemeManager::Instance().IsSlotOccupied(cfg::SchemeLine::阴谋)) << "checked at the year start";
  // Saved between the death and the year start, so the failure must be found from loaded data and
  // not from a note in memory.
  SaveAndLoad();
  PassYears(1);
  EXPECT_FALSE(FamilySchemeManager::Instance().IsSlotOccupied(cfg::SchemeLine::阴谋));
  bool briefed = false;
  // Other news may share the list, so an entry counts only when both its type and its clan match.
  for (const auto& entry : JoyfulNewsManager::Instance().briefEntryList()) {
    briefed |= entry.type() == static_cast<int>(cfg::JoyfulBriefType::谋划关键人殁) && entry.family_id() == rivalId;
  }
  EXPECT_TRUE(briefed);
  // The cooldown starts in the year of the failure, not of the acceptance: taken in turn 2 and
  // failed in turn 3, it lasts until turn 6.
  EXPECT_EQ(FamilySchemeQuery::FindEntry(&Rival(rivalId), kNibbleBorder)->cooldown_until_turn(), CurrentTurn() + 3);
  SaveAndLoad();
  EXPECT_EQ(FamilySchemeQuery::AcceptRefusal(&Rival(rivalId), kNibbleBorder, CurrentTurn()), "谋划冷却中，剩余 3 年");
}

// 寻访珍宝: a treasure at a scenic site, whose bubble stands over the site until it is tapped.
TEST(SchemeWorldTest, AnItemQuestRaisesABubbleThatTheFirstTapUsesUp) {
  const NotifyRecorder screen;
  StartNewWorld();
  const FamilyId rivalId = TouchNearestRival().familyId();
  constexpr int kTreasureQuest = 501;
  const cfg::FamilySchemeQuest& quest = *Table<cfg::TbFamilySchemeQuest>().GetOrDefault(kTreasureQuest);
  // The pointer leads into the active scheme's own record. It stays usable below because this test
  // loads no save.
  const msg::SchemeStepProgress* step = StartItemQuest(cfg::SchemeLine::交好, 103, kTreasureQuest, rivalId);
  ASSERT_NE(step, nullptr);

  std::vector<FamilySchemeMapBubbleInfo> bubbles;
  FamilySchemeBubbleService::CollectVisibleBubbles(bubbles);
  ASSERT_EQ(bubbles.size(), 1u);
  EXPECT_EQ(bubbles[0].Label, "寻访珍宝");
  EXPECT_EQ(bubbles[0].BuildUnitId, step->build_unit_id());
  EXPECT_TRUE(FamilySchemeBubbleService::TryClickBubble(cfg::SchemeLine::交好, 2));
  EXPECT_FALSE(FamilySchemeBubbleService::TryClickBubble(cfg::SchemeLine::交好, 2));
  // The same vector is passed again with the old bubble still in it, so an empty result also
  // proves that the call clears it first.
  FamilySchemeBubbleService::CollectVisibleBubbles(bubbles);
  EXPECT_TRUE(bubbles.empty());
  EXPECT_THAT(FamilySchemeUIUtil::FormatInProgressQuestDesc(&Active(cfg::SchemeLine::交好).steps(0), &quest, 1),
              ::testing::StartsWith("在"));

  // Handed over from the bag, without the bubble; an empty bag says what is missing, as the screen does.
  const std::string missing =
      "背包中没有" + Table<cfg::TbItem>().Get(Active(cfg::SchemeLine::交好).steps(0).submit_item_id())->Name;
  // CompleteStepRefusal returns the reason, while TryCompleteStep shows the same text as a tip.
  EXPECT_EQ(FamilySchemeRuntime::CompleteStepRefusal(cfg::SchemeLine::交好), missing);
  EXPECT_FALSE(FamilySchemeRuntime::TryCompleteStep(cfg::SchemeLine::交好));
  EXPECT_EQ(screen.lastTip(), missing);
  ItemManager::Instance().AddItem(Active(cfg::SchemeLine::交好).steps(0).submit_item_id(), 1);
  EXPECT_TRUE(FamilySchemeRuntime::TryCompleteStep(cfg::SchemeLine::交好));
  // The one item added is used up by the hand-over, so the count is back to zero.
  EXPECT_EQ(ItemManager::Instance().GetCount(Active(cfg::SchemeLine::交好).steps(0).submit_item_id()), 0);
}

}  // namespace
}  // namespace qelmara
