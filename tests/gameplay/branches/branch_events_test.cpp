/*
 * Starts the branches' events through the rules that raise them, plays them through the
 * sudden-event session and checks what they leave behind in loyalty, land, families and items. The
 * fixture opens a new world for each test, and its helpers buy land and click an event through to
 * its end. A test first brings a branch into the state that a rule looks for, then runs the rule,
 * finds the event by its graph id and hands it to Play with an option. The outcome is read from
 * the managers and helpers only after that.
 */
#include <gmock/gmock.h>

#include "config/tables/tb_outer_faction_intrigue_event.h"
#include "core/global_defines.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/branches/family_faction_member_helper.h"
#include "gameplay/branches/loyalty/family_faction_loyalty_helper.h"
#include "gameplay/branches/rebellion/outer_faction_intrigue_pass.h"
#include "gameplay/branches/rebellion/outer_faction_rebellion_pass.h"
#include "gameplay/branches/shrine/family_enshrine_defines.h"
#include "gameplay/branches/shrine/family_enshrine_manager.h"
#include "gameplay/branches/shrine/family_enshrine_protocol.h"
#include "gameplay/events/flow/game_event_flow_nodes.h"
#include "gameplay/events/flow/game_event_option_nodes.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/events/nodes/game_event_sudden_session.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/items/item_protocol.h"
#include "gameplay/map/grid/hex_metrics.h"
#include "gameplay/map/map_protocol.h"
#include "gameplay/rival_clans/war/family_war_protocol.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "support/recorders/notify_recorder.h"
#include "support/test_clans.h"
#include "support/test_tables.h"
#include "support/worlds/new_world.h"

// The branches' own events, started by their rules and played to an end through the sudden-event session.
namespace qelmara {
namespace {

using Phase = GameEventSuddenPhase;

// Opens a new world for each test and offers the steps that the tests share.
class BranchEventsTest : public testing::Test {
 protected:
  // Buys land next to the estate until it holds the given number of cells.
  void GrowEstate(int cells) {
    // Item 1 is the copper that pays for the land.
    ItemProtocol::AddItem(1, 1000000);
    // One round buys around the cells owned at its start, so the estate grows outward ring by
    // ring. The limit of six rounds ends the loop when purchases no longer succeed.
    for (int round = 0; round < 6 && std::ssize(clan.posList()) < cells; ++round) {
      // A copy is walked, because buying adds to the clan's own list during the loop.
      const std::vector<Cell> owned = clan.posList();
      for (const Cell cell : owned) {
        for (const Cell next : HexMetrics::GetNeighbors(cell)) {
          // The count is checked again before each purchase, since one round could otherwise buy
          // far more cells than asked for.
          if (std::ssize(clan.posList()) < cells && !clan.ExistPos(next)) MapProtocol::BuyPos(clan.familyId(), next);
        }
      }
    }
  }

  // Takes the given option and confirms every step until the end.
  void Play(GameEventInstance& instance, int option) {
    // Options count from 1 here, and at() throws for a number the event does not offer. A failed
    // ASSERT leaves only Play, so the calling test goes on to its own checks.
    const GameEventEntryNode* entry = events.repository().GetEntry(instance.GraphId());
    GameEventSuddenSession& session = GameEventSuddenSession::GetOrCreate(&instance, entry);
    ASSERT_EQ(session.Phase(), Phase::ChoosingOption);
    // The session's revision is read anew for each call, because a step forward may change it.
    ASSERT_TRUE(session.SelectOption(session.Options().at(option - 1), session.Revision()));
    // Ten steps are more than these events need; the limit keeps a session that never completes
    // from hanging the test. Resolved below then shows that the end was not reached.
    for (int step = 0; step < 10 && session.Phase() != Phase::Completed; ++step) {
      if (session.Phase() == Phase::ConfirmingOption) {
        ASSERT_TRUE(session.ConfirmOption(session.CurrentOption(), session.Revision()));
      } else if (session.Phase() == Phase::ConfirmingResult) {
        const auto* result = dynamic_cast<const GameEventResultNode*>(session.CurrentNode());
        ASSERT_TRUE(session.ConfirmResult(result, session.Revision()));
      } else {
        // A phase that waits for neither an option nor a result cannot be clicked on, so the
        // session's own error is shown.
        FAIL() << "stuck: " << session.Error().value_or("");
      }
    }
    EXPECT_TRUE(instance.Resolved());
  }

  // The world is started before the event manager is fetched, since members are set up in the
  // order they are declared.
  Family& clan = StartNewWorld();
  GameEventManager& events = GameEventManager::Instance();
};

TEST_F(BranchEventsTest, ABranchWithoutLoyaltyRisesAtTheTurnStartAndTakesItsLandWhenFought) {
  GrowEstate(9);
  const int branch = AddBranch(clan, "赵", {45, 20});
  // Loyalty of 0 is what lets the pass raise the branch on its own.
  FamilyFactionLoyaltyHelper::TrySetLoyalty(branch, 0);
  OuterFactionRebellionPass::Run();
  const NotifyRecorder screen;
  // A second start is refused with the tip that the rising is under way, which shows that Run has
  // begun it.
  EXPECT_FALSE(OuterFactionRebellionPass::TryActivateRebellion(branch));
  EXPECT_EQ(screen.lastTip(), "该支叛乱已在进行中");

  GameEventInstance* rising = events.GetActiveByGraphId(GameEventDefines::GraphId_外家叛乱);
  ASSERT_NE(rising, nullptr);
  EXPECT_EQ(rising->FactionId1(), branch);
  // The first option is to fight. The branch then leaves the clan and comes back as an estate of
  // its own under the same genealogy, with at least 3 of the land's cells and a war already on.
  Play(*rising, 1);
  EXPECT_EQ(FamilyFactionHelper::GetFactionEntry(&clan, branch), nullptr);
  const std::vector<Family*> rebels = FamilyManager::Instance().GetFamiliesByOfficialGenealogy(branch);
  ASSERT_EQ(rebels.size(), 1u);
  EXPECT_TRUE(rebels.front()->IsNpcEstate());
  EXPECT_GE(rebels.front()->posList().size(), 3u);
  EXPECT_TRUE(FamilyWarProtocol::HasActiveWar(rebels.front()));
  EXPECT_FALSE(clan.IsDestroyed());
}

TEST_F(BranchEventsTest, PayingOffARisingKeepsTheBranchAndItsLand) {
  GrowEstate(9);
  const int branch = AddBranch(clan, "赵", {45});
  const std::size_t cells = clan.posList().size();
  const NotifyRecorder screen;
  // The rising is started directly, so the branch's loyalty need not be lowered first. If it is
  // refused, the last tip tells why.
  ASSERT_TRUE(OuterFactionRebellionPass::TryActivateRebellion(branch)) << screen.lastTip();
  // The second option pays the branch off, so both its entry and the number of cells must stay as
  // they were.
  Play(*events.GetActiveByGraphId(GameEventDefines::GraphId_外家叛乱), 2);
  EXPECT_NE(FamilyFactionHelper::GetFactionEntry(&clan, branch), nullptr);
  EXPECT_EQ(clan.posList().size(), cells);
}

TEST_F(BranchEventsTest, ATapOnASchemingKeyRoleStartsAnIntrigueThatMovesTheBranchsLoyalty) {
  const int branch = AddBranch(clan, "赵", {45, 40});
  // Key roles are read from a stored choice, so they are refreshed after the branch is added and
  // before they are asked for.
  FamilyFactionMemberHelper::RefreshAllKeyRoleIds(&clan);
  const RoleList keyRoles = FamilyFactionMemberHelper::GetKeyRoles(branch);
  ASSERT_FALSE(keyRoles.empty());
  RoleBasic& schemer = *keyRoles.front();
  RoleProtocol::ApplyRoleFlag(schemer.id(), GlobalDefines::角色Flag_勾心斗角);
  const int before = FamilyFactionLoyaltyHelper::GetLoyalty(branch);

  // The tap uses up the flag as it starts the intrigue, so the same person does not start another
  // without a new one.
  OuterFactionIntrigueTrigger::OnInteractionCompleted(&schemer);
  EXPECT_FALSE(OuterFactionIntrigueHelper::HasIntrigueFlag(&schemer));
  GameEventInstance* intrigue = nullptr;
  // The event is drawn from several, so each graph that may have been started is looked for.
  for (const int graphId : {21101, 21102, 21103}) {
    if (GameEventInstance* found = events.GetActiveByGraphId(graphId)) intrigue = found;
  }
  ASSERT_NE(intrigue, nullptr);
  EXPECT_EQ(intrigue->RoleId1(), schemer.id());
  Play(*intrigue, 1);
  // Which event was drawn is not fixed, so the check asks only that loyalty moved and not which
  // way.
  EXPECT_NE(FamilyFactionLoyaltyHelper::GetLoyalty(branch), before);
}

// A row of no weight is never drawn, and with no other the tap starts nothing.
TEST_F(BranchEventsTest, AnIntrigueOfNoWeightNeverStarts) {
  const int branch = AddBranch(clan, "赵", {45, 40});
  FamilyFactionMemberHelper::RefreshAllKeyRoleIds(&clan);
  RoleBasic& schemer = *FamilyFactionMemberHelper::GetKeyRoles(branch).front();
  // The rows are copied, so that their weights can be changed here and put back into the table by
  // each tap.
  std::vector<cfg::OuterFactionIntrigueEvent> rows = Table<cfg::TbOuterFactionIntrigueEvent>().DataList();
  ASSERT_GE(rows.size(), 2u);
  for (cfg::OuterFactionIntrigueEvent& row : rows) row.Weight = 0;
  const auto tap = [&] {
    SetRows<cfg::TbOuterFactionIntrigueEvent>(rows);
    // The flag is given again for each tap, since a tap may have used it up.
    RoleProtocol::ApplyRoleFlag(schemer.id(), GlobalDefines::角色Flag_勾心斗角);
    OuterFactionIntrigueTrigger::OnInteractionCompleted(&schemer);
  };
  tap();
  for (const auto& row : rows) EXPECT_EQ(events.GetActiveByGraphId(row.GraphId), nullptr) << row.Id;

  // The first row asks for nobody but the schemer, so it starts once it weighs anything.
  rows[0].Weight = 3;
  // The lambda holds rows by reference, so this tap already sees the weight of 3. The other rows
  // still weigh 0, which leaves only the first to be drawn.
  tap();
  EXPECT_NE(events.GetActiveByGraphId(rows[0].GraphId), nullptr);
}

// Makes a god manifest at once, as full worship and the manifest button would.
void Manifest(int godId) {
  ASSERT_TRUE(FamilyEnshrineProtocol::SetWorship(godId));
  // Progress goes to the god worshipped at the moment, so the worship must be set first. 100 fills
  // it.
  FamilyEnshrineManager::Instance().AddProgress(100);
  ASSERT_TRUE(FamilyEnshrineProtocol::TryManifest(godId));
}

TEST_F(BranchEventsTest, TheManifestWealthGodSendsCopperAndTheStoveGodWinsBackABranch) {
  const int branch = AddBranch(clan, "赵", {45, 20});
  FamilyFactionLoyaltyHelper::TrySetLoyalty(branch, 40);
  Manifest(GlobalDefines::供奉神_财神);
  Manifest(GlobalDefines::供奉神_灶王);
  // The special must be active before the turn starts, because the turn start is what raises both
  // events below.
  ASSERT_TRUE(FamilyEnshrineProtocol::TryActivateSpecial(FamilyEnshrineDefines::SpecialId_灶安));
  FamilyEnshrineManager::Instance().GameTurnStart();

  GameEventInstance* gift = events.GetActiveByGraphId(FamilyEnshrineDefines::GraphId_财神赠礼);
  ASSERT_NE(gift, nullptr);
  // Counted after the turn start and just before the gift is played, so the 1000 can come from the
  // event alone.
  const std::int64_t copper = ItemManager::Instance().GetCount(1);
  Play(*gift, 1);
  EXPECT_EQ(ItemManager::Instance().GetCount(1), copper + 1000);

  GameEventInstance* stove = events.GetActiveByGraphId(FamilyEnshrineDefines::GraphId_灶神忠心);
  ASSERT_NE(stove, nullptr);
  // The event names a person of the branch, and through that person the loyalty gained goes to the
  // right branch.
  EXPECT_EQ(RoleManager::Instance().GetRole(stove->RoleId1())->factionId(), branch);
  Play(*stove, 1);
  EXPECT_GT(FamilyFactionLoyaltyHelper::GetLoyalty(branch), 40);
}

}  // namespace
}  // namespace qelmara
