/*
 * Stages the marriage screens, from matchmaking and proposal to the bride's procession and the
 * wedding's success. Every shot begins with a new world, because the people in the screens'
 * parameters are looked up in it. NobleMatch supplies a partner from another clan, while
 * StartCandidates goes through matchmaking and hands on its first candidate. Matchmaking state
 * sits in one context held by MarryManager, so it is started or reset before a screen that shows a
 * match opens. Moments inside a clip are reached by WaitOnTheWallClock.
 */
#include <chrono>
#include <thread>

#include "base/routines/frame_clock.h"
#include "config/tables/tb_fetch_bride.h"
#include "engine/node.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/interactions/social/propose_interaction_handlers.h"
#include "gameplay/marriage/marry_flow_utils.h"
#include "gameplay/marriage/marry_manager.h"
#include "gameplay/marriage/marry_protocol.h"
#include "gameplay/portraits/avatar_utils.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "shots/shot.h"
#include "support/test_people.h"
#include "support/worlds/new_world.h"
#include "ui/screens/people/marriage/marry_ui.h"
#include "ui/screens/people/marriage/matchmaking/matchmaking_ui.h"
#include "ui/screens/people/marriage/matchmaking/select_matchmaker_ui.h"
#include "ui/screens/people/marriage/procession/fetch_bride_event_ui.h"
#include "ui/screens/people/marriage/procession/fetch_bride_ui.h"
#include "ui/screens/people/marriage/procession/marry_success_ui.h"
#include "ui/screens/people/marriage/proposal/propose_marriage_divination_ui.h"
#include "ui/screens/people/marriage/proposal/propose_marriage_ui.h"
#include "ui/screens/people/marriage/role_concubine_select_ui.h"
#include "ui/screens/people/marriage/role_marry_select_ui.h"
#include "ui/screens/people/marriage/select_marry_ui.h"
#include "ui/screens/people/marriage/take_concubine_ui.h"

namespace qelmara {
namespace {

RoleBasic& PlayerMember() { return *RoleManager::Instance().GetMyRole(); }

// Somebody of a landed clan whom the player's leader could wed.
RoleBasic& NobleMatch() {
  const RoleBasic& me = PlayerMember();
  // The first fit in list order wins, with no ranking. A role without a family is passed over, so
  // callers may use the partner's family() without a null test.
  for (const RoleBasic* role : RoleManager::Instance().GetAliveRoles()) {
    if (role->familyId() != FamilyManager::Instance().myFamilyId() && role->family() != nullptr &&
        role->isMale() != me.isMale() && role->CanPrimaryMarry() && role->yearAge() < 30 &&
        !MarryFlowUtils::IsFamilyLeader(role)) {
      // The loop sees the roles as const, so the id is looked up again to give callers a reference
      // they can change.
      return *RoleManager::Instance().GetRole(role->id());
    }
  }
  // With nobody fit, the shot stops here instead of going on with a null partner.
  throw std::runtime_error("no noble match in the world");
}

// Works on the shared context: matchmaking is started for the player, then the candidate list is
// reset and its head returned. The list must not be empty by then, since front() on an empty one
// is undefined.
MarryMatchInfoPtr StartCandidates() {
  MarryProtocol::StartMatchmaking(PlayerMember().id(), 0);
  MatchMarryContext& context = MarryManager::Instance().matchMarryContext();
  context.ResetMatchInfoList(context.isMale(), false, "", true);
  return context.matchInfoList().front();
}

}  // namespace

SHOT(MatchmakingUI) {
  StartNewWorld();
  ui.Open<MatchmakingUI>();
  ui.Save("MatchmakingUI");
  ui.Tap(UIDefines::MatchmakingUI, "btnp书");
  ui.Save("MatchmakingUIByArt");
}

SHOT(SelectMarryUI) {
  StartNewWorld();
  MarryProtocol::StartMatchmaking(PlayerMember().id(), 0);
  ui.Open<SelectMarryUI>({});
}

SHOT(SelectMatchmakerUI) {
  StartNewWorld();
  // StartCandidates runs while the parameter is being built, so matchmaking is already under way
  // when the screen opens.
  ui.Open<SelectMatchmakerUI>({.matchInfo = StartCandidates()});
}

SHOT(MarryUI) {
  StartNewWorld();
  const MarryMatchInfoPtr candidate = StartCandidates();
  // Goes through the protocol, which opens the screen itself; hence no ui.Open here. The candidate
  // comes first, because StartCandidates is what starts the matchmaking.
  MarryProtocol::PrepareAndOpenMarryUI(PlayerMember().id(), candidate, MarriageForm::TakeWife, false);
  ui.Step(5);
}

// A match from a landed clan of high rank: each card's third line, the goodwill, stays on its card.
SHOT(MarryUI_NobleMatch) {
  StartNewWorld();
  RoleBasic& partner = NobleMatch();
  // No matchmaking runs in this shot, so the context is reset by hand and the match is built
  // straight from the partner.
  MarryManager::Instance().ResetMatchMarryContext(PlayerMember().id(), false);
  ui.Open<MarryUI>(
      {.matchInfo = std::make_shared<MarryMatchInfo>(MarryMatchInfo{partner.ToRoleInfo()}), .familyLevel = 6});
}

SHOT(MarrySuccessUI) {
  StartNewWorld();
  RoleBasic& partner = NobleMatch();
  MarryManager::Instance().ResetMatchMarryContext(PlayerMember().id(), false);
  // The wedding is completed before ToRoleInfo() is called, so the match handed to the screen
  // describes the partner as already married.
  MarryProtocol::CompletePrimaryMarriage(PlayerMember(), partner, MarriageForm::TakeWife);
  ui.Open<MarrySuccessUI>({.matchInfo = std::make_shared<MarryMatchInfo>(MarryMatchInfo{partner.ToRoleInfo()})});
}

SHOT(RoleMarrySelectUI) {
  StartNewWorld();
  RoleBasic& target = NobleMatch();
  ui.Open<RoleMarrySelectUI>({.roleId = target.id(),
                              .queryParam = ProposeMarriageInteractionHandler::BuildMyFamilyProposeQuery(target),
                              .lockedMyRoleId = PlayerMember().id()});
}

// A clan of many unwed men, the leader youngest among them: the list opens on him, at its foot.
SHOT(RoleMarrySelectUI_LongList) {
  Family& clan = StartNewWorld();
  const RoleBasic& me = PlayerMember();
  const char* names[] = {"守仁", "守义", "守礼", "守智", "守信", "承宗",
                         "承业", "承志", "承恩", "继先", "继祖", "继文"};
  // Counts down by one for each name: the first of the twelve is 40, the last 29. Adding names
  // lowers the youngest age further, which can upset the leader's place in the list.
  int age = 40;
  for (const char* name : names) {
    // The kin share the leader's sex, the opposite of the one NobleMatch looks for.
    RoleBasic& kin = AddPerson({.male = me.isMale(),
                                .age = age--,
                                .family = clan.familyId(),
                                .surname = me.surname(),
                                .name = name,
                                .genealogy = me.genealogyId()});
    *kin.MainInfo().mutable_avatar() =
        AvatarUtils::RandomAvatar(me.isMale() ? cfg::GenderType::Male : cfg::GenderType::Female);
  }
  // Picked after the kin join, yet none of them can be the match: they belong to the player's
  // clan, which NobleMatch skips.
  RoleBasic& target = NobleMatch();
  ui.Open<RoleMarrySelectUI>({.roleId = target.id(),
                              .queryParam = ProposeMarriageInteractionHandler::BuildMyFamilyProposeQuery(target),
                              .lockedMyRoleId = me.id()});
  // Saved before the tap below, which changes the order of the list.
  ui.Save("RoleMarrySelectUI_LongList");
  // Ordered by an art: the direction button names the order among equals.
  ui.Tap(UIDefines::RoleMarrySelectUI, "btnp书");
  ui.Save("RoleMarrySelectUI_LongListByArt");
}

SHOT(RoleConcubineSelectUI) {
  StartNewWorld();
  ui.Open<RoleConcubineSelectUI>({.roleId = NobleMatch().id(), .interactionId = 5});
}

SHOT(ProposeMarriageUI) {
  StartNewWorld();
  ui.Open<ProposeMarriageUI>({.myRoleId = PlayerMember().id(), .roleId = NobleMatch().id()});
}

SHOT(TakeConcubineUI) {
  StartNewWorld();
  ui.Open<TakeConcubineUI>({.myRoleId = PlayerMember().id(), .roleId = NobleMatch().id()});
}

namespace {

// A clip plays on the wall clock, so the frames are stepped at its pace.
void WaitOnTheWallClock(float seconds) {
  const auto start = std::chrono::steady_clock::now();
  // Runs until the last reading is at least the given seconds past the start. It can overshoot by
  // a frame or more, since a sleep may last longer than asked. With zero seconds the body is
  // skipped.
  for (auto last = start; last - start < std::chrono::duration<float>(seconds);) {
    std::this_thread::sleep_for(std::chrono::duration<float>(FrameClock::kFrameSeconds));
    const auto now = std::chrono::steady_clock::now();
    // exchange() hands back the previous reading while storing the new one, so each step is the
    // time that really passed: a 20 ms gap steps 0.02 s. The steps add up to the whole wait,
    // however uneven the sleeps.
    FrameClock::Step(std::chrono::duration<float>(now - std::exchange(last, now)).count());
  }
  // Layout is rebuilt once after the last step, so the picture shows nodes where that step left
  // them.
  engine::Node::RebuildLayout();
}

}  // namespace

SHOT(ProposeMarriageDivinationUI) {
  StartNewWorld();
  ui.Open<ProposeMarriageDivinationUI>({.divinationResultId = 2});
}

// A bad stick, whose points count against the proposal.
SHOT(ProposeMarriageDivinationUIBadStick) {
  StartNewWorld();
  ui.Open<ProposeMarriageDivinationUI>({.divinationResultId = 6});
}

SHOT(ProposeMarriageDivinationUIStart) {
  StartNewWorld();
  // No result id is given, unlike the shots above, so the screen opens before any stick is drawn.
  ui.Open<ProposeMarriageDivinationUI>({});
}

SHOT(ProposeMarriageDivinationUIDrawing) {
  StartNewWorld();
  ui.Open<ProposeMarriageDivinationUI>({});
  ui.TapText("摇签");
  // As the stick falls.
  WaitOnTheWallClock(2.3F);
}

SHOT(FetchBrideUI) {
  StartNewWorld();
  ui.Open<FetchBrideUI>({.newPersonId1 = PlayerMember().id(), .newPersonId2 = NobleMatch().id()});
  ui.TapText("确定");
  // Mid-clip, before the first road event.
  WaitOnTheWallClock(2.5F);
}

SHOT(FetchBrideEventUI) {
  StartNewWorld();
  RoleBasic& target = NobleMatch();
  // The participant is the first living member listed in the partner's clan, which NobleMatch
  // guarantees is not null.
  ui.Open<FetchBrideEventUI>({.newPersonId1 = PlayerMember().id(),
                              .newPersonId2 = target.id(),
                              .participantRoleId = target.family()->aliveRoleList().front(),
                              .fetchBrideId = 301});
}

}  // namespace qelmara
