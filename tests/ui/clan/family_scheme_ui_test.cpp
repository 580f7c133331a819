/*
 * Runs schemes against a neighbouring clan through the game's screens: taking up an offer,
 * carrying out its steps, claiming the reward or giving up. Taps go to the screens, while the
 * outcome is read from the scheme manager, which holds the active scheme of each line. A step has
 * to be accepted before it can be submitted, so tests that begin from an offer go through both,
 * and the others put a step already under way straight into the manager.
 */
#include <fmt/format.h>

#include "config/tables/tb_item.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/lineage/genealogy_rules.h"
#include "gameplay/rival_clans/schemes/family_scheme_manager.h"
#include "gameplay/rival_clans/schemes/quests/family_scheme_marriage_quests.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "messages/family_scheme.h"
#include "support/test_people.h"
#include "support/test_schemes.h"
#include "support/ui/screen_test.h"
#include "support/worlds/new_world.h"
#include "ui/screens/clan/schemes/family_grace_scheme_ui.h"
#include "ui/screens/clan/schemes/family_infiltration_scheme_ui.h"
#include "ui/screens/clan/schemes/family_scheme_main_ui.h"
#include "ui/screens/estate_economy/items/item_select_ui.h"
#include "ui/screens/people/role_select/role_select_perfect_ui.h"
#include "ui/screens/people/role_ui.h"
#include "views/family_scheme_main_ui_view.h"

namespace qelmara {
namespace {

// A neighbour whose land touches the player's, a year into a new game.
class FamilySchemeUITest : public ScreenTest {
 protected:
  // The order matters: the world must exist before a nearest rival can be found in it, and the
  // year is passed with that rival already a neighbour.
  void SetUp() override {
    Launch();
    StartNewWorld();
    rivalId_ = TouchNearestRival().familyId();
    PassYears(1);
  }

  // Asked again at each use, so a check sees the scheme as the last tap left it.
  const msg::ActiveScheme* Grace() const { return FamilySchemeManager::Instance().GetActive(cfg::SchemeLine::交好); }
  // A tip may queue behind the tips of the quest's land purchases.
  bool SeesTip(std::string_view words) {
    // Waits at most 120 frames. The text is looked for once more after the loop, because the last
    // step may be the one that brings it up.
    for (int frame = 0; frame < 120 && !Sees(words); ++frame) Step();
    return Sees(words);
  }

  FamilyId rivalId_ = 0;
};

TEST_F(FamilySchemeUITest, TakingUpAnOfferRunsItsStepsOnTheSchemeScreenUntilTheRewardIsClaimed) {
  ASSERT_TRUE(FamilySchemeManager::Instance().NeedShowGraceSchemeOfferRedDot(rivalId_));
  Open<FamilyGraceSchemeUI>({.familyId = rivalId_});
  // Opening the offer is enough to clear the red dot; nothing has been accepted yet.
  EXPECT_FALSE(FamilySchemeManager::Instance().NeedShowGraceSchemeOfferRedDot(rivalId_)) << "seen, its red dot goes";
  EXPECT_TRUE(Sees("通家之好"));
  Tap(UIDefines::FamilyGraceSchemeUI, "btnp接取");
  ASSERT_TRUE(FamilySchemeManager::IsSlotOccupied(Grace()));
  EXPECT_FALSE(IsShown<FamilyGraceSchemeUI>());
  ASSERT_TRUE(IsShown<FamilySchemeMainUI>());
  EXPECT_TRUE(Sees("剩余 8 年谋划失效"));

  // The call on the leader: its talk first, then the favour it needs.
  Tap(UIDefines::FamilySchemeMainUI, "btnp领取任务");
  Tap(UIDefines::DialogUI, "btnp下一步");
  // The talk moves the step to in progress. The refusal that follows does not use it up, and the
  // loop below submits this same step again once the favour is there.
  ASSERT_EQ(Grace()->steps(0).state(), ::FamilyScheme::SCHEME_STEP_IN_PROGRESS);
  Tap(UIDefines::FamilySchemeMainUI, "btnp任务提交");
  EXPECT_TRUE(SeesTip("情分尚浅，尚不足以托付此事"));
  // Each step has its own key person, so favour is raised for each in turn. Step 0 was accepted
  // above, which is why only steps 1 and 2 are accepted here.
  for (int step = 0; step < 3; ++step) {
    RoleProtocol::ModifyBaseFavor(Grace()->steps(step).key_role_id(), 60);
    if (step > 0) {
      Tap(UIDefines::FamilySchemeMainUI, "btnp领取任务");
      Tap(UIDefines::DialogUI, "btnp下一步");
    }
    // Stocked anew before every submission, so what one step takes cannot leave the next one
    // short.
    ItemManager::Instance().AddItem(1, 5000);
    Tap(UIDefines::FamilySchemeMainUI, "btnp任务提交");
    ASSERT_EQ(Grace()->steps(step).state(), ::FamilyScheme::SCHEME_STEP_SUCCEEDED) << "step " << step;
  }
  EXPECT_TRUE(Sees("完成可获得：一处邻族地块"));
  // Three finished steps do not end the scheme by themselves. The slot is given up and the screen
  // closes when the reward is claimed.
  Tap(UIDefines::FamilySchemeMainUI, "btnp完成");
  EXPECT_FALSE(FamilySchemeManager::IsSlotOccupied(Grace()));
  EXPECT_TRUE(Sees("获得一处邻族地块"));
  EXPECT_FALSE(IsShown<FamilySchemeMainUI>());
}

TEST_F(FamilySchemeUITest, ABusyLineRefusesBeforeAnythingElseAndAbandoningClosesTheSchemeScreen) {
  Open<FamilyInfiltrationSchemeUI>({.familyId = rivalId_});
  Tap(UIDefines::FamilyInfiltrationSchemeUI, "btnp接取");
  ASSERT_TRUE(IsShown<FamilySchemeMainUI>());
  // The same offer is opened a second time while its line is occupied, so the refusal has to come
  // from the busy line.
  Open<FamilyInfiltrationSchemeUI>({.familyId = rivalId_});
  Tap(UIDefines::FamilyInfiltrationSchemeUI, "btnp接取");
  EXPECT_TRUE(SeesTip("已有进行中的阴谋谋划"));
  // Put away before the scheme screen is opened, so that the refused offer does not stay open.
  UIManager::Instance().Close<FamilyInfiltrationSchemeUI>();

  Open<FamilySchemeMainUI>({.line = cfg::SchemeLine::阴谋});
  Tap(UIDefines::FamilySchemeMainUI, "btnp放弃");
  EXPECT_TRUE(SeesTip("已放弃谋划"));
  EXPECT_FALSE(IsShown<FamilySchemeMainUI>());
  EXPECT_FALSE(FamilySchemeManager::Instance().IsSlotOccupied(cfg::SchemeLine::阴谋));
  // With the line empty there is no scheme to show, so asking for the screen must leave it closed.
  Open<FamilySchemeMainUI>({.line = cfg::SchemeLine::阴谋});
  EXPECT_FALSE(IsShown<FamilySchemeMainUI>()) << "nothing runs on the line";
}

TEST_F(FamilySchemeUITest, AnItemQuestIsHandedInThroughTheItemPicker) {
  const msg::SchemeStepProgress* step = StartItemQuest(cfg::SchemeLine::交好, 103, 501, rivalId_);
  ASSERT_NE(step, nullptr);
  // Kept as a plain number for the rest of the test; the step's state is later read afresh through
  // Grace().
  const int itemId = step->submit_item_id();

  Open<FamilySchemeMainUI>({.line = cfg::SchemeLine::交好});
  Tap(UIDefines::FamilySchemeMainUI, "btnp任务提交");
  EXPECT_TRUE(SeesTip("背包中没有" + Table<cfg::TbItem>().GetOrDefault(itemId)->Name));
  // With none of the item in the bag the submission ends in a tip, before any picker appears.
  EXPECT_FALSE(IsShown<ItemSelectUI>());

  // Exactly one is added, so a count of 0 at the end proves that the item was handed over.
  ItemManager::Instance().AddItem(itemId, 1);
  Tap(UIDefines::FamilySchemeMainUI, "btnp任务提交");
  ASSERT_TRUE(IsShown<ItemSelectUI>());
  // Picking takes two taps, one to mark the item and one to confirm it.
  Tap(UIDefines::ItemSelectUI, "btnpBG", 0);
  TapText("选用");
  EXPECT_FALSE(IsShown<ItemSelectUI>());
  EXPECT_EQ(ItemManager::Instance().GetCount(itemId), 0);
  EXPECT_EQ(Grace()->steps(0).state(), ::FamilyScheme::SCHEME_STEP_SUCCEEDED);
}

TEST_F(FamilySchemeUITest, AConcubineQuestIsDoneByPickingAClanswomanForTheKeyPerson) {
  RoleBasic& master = AddPerson({.male = true, .age = 30, .family = rivalId_, .surname = "乐", .name = "承"});
  RoleBasic& wife = AddPerson({.male = false, .age = 28, .family = rivalId_, .surname = "程", .name = "芸"});
  Wed(master, wife);
  // The key person is married and has room for one concubine, which the quest needs before a match
  // can be accepted.
  master.MainInfo().mutable_social()->set_unlocked_max_concubine_count(1);
  msg::ActiveScheme active;
  active.set_scheme_id(102);
  active.set_target_family_id(rivalId_);
  active.set_state(::FamilyScheme::ACTIVE_SCHEME_RUNNING);
  active.set_current_step_order(2);
  // The record holds only the step under test. Its order is 2, matching the scheme's current step,
  // but its index in the list is 0, which is why the checks read steps(0).
  msg::SchemeStepProgress& step = *active.add_steps();
  step.set_step_order(2);
  step.set_quest_id(401);
  step.set_key_role_id(master.id());
  step.set_state(::FamilyScheme::SCHEME_STEP_IN_PROGRESS);
  FamilySchemeManager::Instance().SetActive(cfg::SchemeLine::交好, active);

  Open<FamilySchemeMainUI>({.line = cfg::SchemeLine::交好});
  // The candidate belongs to the player's clan and bears its surname. She is added after the
  // scheme screen opens but before the tap that brings up the picker.
  RoleBasic& maid = AddPerson({.male = false,
                               .age = 18,
                               .family = FamilyManager::Instance().myFamilyId(),
                               .surname = FamilyManager::Instance().myFamily()->name(),
                               .name = "婉"});
  // Makes sure the rules allow the match, so a failure further down points to the screens and not
  // to the people set up here.
  ASSERT_EQ(FamilySchemeTakeConcubineUtil::SidePartnerRefusal(master.id(), /*servant=*/false), std::nullopt);
  Tap(UIDefines::FamilySchemeMainUI, "btnp任务提交");
  ASSERT_TRUE(IsShown<RoleSelectPerfectUI>());
  TapText(maid.fullName());
  EXPECT_FALSE(IsShown<RoleSelectPerfectUI>());
  EXPECT_EQ(Grace()->steps(0).target_role_id(), maid.id());
  EXPECT_EQ(Grace()->steps(0).state(), ::FamilyScheme::SCHEME_STEP_SUCCEEDED);
  // The finished step is not enough: the union must also stand in the master's genealogy record.
  EXPECT_TRUE(GenealogyRules::HasActiveSidePartnerRecord(&master, maid.id()));
}

TEST_F(FamilySchemeUITest, TheStepsShowTheFavourWonOnTheKeyPersonsSheetOnReturn) {
  Open<FamilyGraceSchemeUI>({.familyId = rivalId_});
  Tap(UIDefines::FamilyGraceSchemeUI, "btnp接取");
  Tap(UIDefines::FamilySchemeMainUI, "btnp领取任务");
  Tap(UIDefines::DialogUI, "btnp下一步");
  // A reference to the living role, so the favour read at the end includes what is gained in
  // between.
  const RoleBasic& key = *RoleManager::Instance().GetRole(Grace()->steps(0).key_role_id());
  // Reads the description of the first step from the screen on each call, so both checks compare
  // the text as drawn at that time.
  const auto shown = [] {
    return UIManager::Instance().GetUI<FamilySchemeMainUI>()->uiView().goSchemeBox[0].textp步骤描述.text();
  };
  EXPECT_THAT(shown(), testing::HasSubstr(fmt::format("（当前{}）", key.favorToPlayerFamily())));

  Tap(UIDefines::FamilySchemeMainUI, "btnp策划者");
  ASSERT_TRUE(IsShown<RoleUI>());
  RoleProtocol::ModifyBaseFavor(key.id(), 7);  // a greeting or a gift there
  // The scheme screen is not opened again by the test. It has to renew its text when the sheet
  // over it closes, or it would still show a favour 7 points too low.
  UIManager::Instance().Close<RoleUI>();
  ASSERT_TRUE(IsShown<FamilySchemeMainUI>());
  EXPECT_THAT(shown(), testing::HasSubstr(fmt::format("（当前{}）", key.favorToPlayerFamily())));
}

}  // namespace
}  // namespace qelmara
