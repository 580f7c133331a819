#include <gmock/gmock.h>

#include <functional>
#include <utility>

#include "core/global_defines.h"
#include "gameplay/events/flow/game_event_entry_nodes.h"
#include "gameplay/events/flow/game_event_flow_nodes.h"
#include "gameplay/events/flow/game_event_option_nodes.h"
#include "gameplay/events/game_event_keys.h"
#include "gameplay/events/game_event_manager.h"
#include "gameplay/events/graph/game_event_graph.h"
#include "gameplay/events/instances/game_event_instance.h"
#include "gameplay/events/nodes/game_event_roll_node.h"
#include "gameplay/events/nodes/game_event_roll_state.h"
#include "gameplay/events/nodes/game_event_sudden_session.h"
#include "gameplay/events/nodes/play_sudden.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/lineage/yearly/role_death_component.h"
#include "gameplay/marriage/yearly/npc_wedding_event_trigger.h"
#include "gameplay/roles/flags/role_flag_component.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "persistence/save_manager.h"
#include "support/recorders/forget_event_rests.h"
#include "support/recorders/notify_recorder.h"
#include "support/test_clans.h"
#include "support/test_people.h"
#include "support/worlds/new_world.h"

// The stories that the people's interactions and the yearly betrothals start, played to each of their ends.
namespace qelmara {
namespace {

using Phase = GameEventSuddenPhase;
constexpr int kAttack = 10049;
constexpr int kArrest = 21033;
constexpr int kAffair = 10050;
constexpr int kGreet = 21001;
constexpr int kOldPromise = 21003;
constexpr int kWeddingFeast = 11001;

RoleBasic* Role(RoleId id) { return RoleManager::Instance().GetRole(id); }

int Copper() { return ItemManager::Instance().copper(); }

int Influence() { return FamilyManager::Instance().myFamily()->influence(); }

bool HasFlag(RoleId id, int flagId) {
  return RoleManager::Instance().roleFlagComponent().HasActiveFlag(Role(id), flagId);
}

class InteractionEventsTest : public testing::Test {
 protected:
  InteractionEventsTest() : clan(StartNewWorld()), rival(MakeRivalClan()) {
    // Enough standing to lose some.
    FamilyManager::Instance().ModifyPlayerInfluence(60);
  }

  // A task as its screens walk it: the option with its people, every node entered, each dice check given its face,
  // the end's effects applied and the instance completed. Gives the titles of the results passed.
  std::vector<std::string> PlayTask(GameEventInstance& task, int option, RoleId sent, std::vector<int> faces) {
    const GameEventOptionNode* chosen = events.GetOptions(task.GraphId()).at(static_cast<std::size_t>(option - 1));
    const std::vector<RoleId> participants{sent};
    events.CommitOption(&task, chosen, participants);
    std::vector<std::string> results;
    const GameEventFlowNodeBase* node = chosen->GetFirstFlowNode();
    std::size_t face = 0;
    for (int step = 0; node != nullptr && step < 20; ++step) {
      events.EnterFlowNode(&task, node);
      if (const auto* roll = dynamic_cast<const GameEventRollNode*>(node)) {
        const std::int64_t version = task.RollState().Version();
        EXPECT_LT(face, faces.size()) << "a roll that the end does not expect";
        EXPECT_TRUE(events.CommitRoll(&task, roll, face < faces.size() ? faces[face++] : kLose, version));
        node = events.LeaveFlowNode(&task, roll);
        continue;
      }
      if (const auto* result = dynamic_cast<const GameEventResultNode*>(node)) results.push_back(result->title);
      events.ApplyFlowSideEffects(&task, node);
      node = events.LeaveFlowNode(&task, node);
    }
    events.CompleteInstance(task.InstanceId());
    return results;
  }

  std::vector<std::string> PlaySudden(GameEventInstance& instance, int option, std::vector<int> faces) {
    return PlaySuddenEvent(instance, option, std::move(faces));
  }

  GameEventInstance* Attack(const RoleBasic& target) {
    GameEventActivationContext context;
    context.RoleId1 = target.id();
    context.FamilyId1 = target.familyId();
    return events.TryActivate(kAttack, context);
  }

  GameEventInstance* Arrest() { return events.GetActiveByGraphId(kArrest); }

  const NotifyRecorder screen;
  Family& clan;
  Family& rival;
  GameEventManager& events = GameEventManager::Instance();
};

// The interactions refuse with a tip, and a betrothal waits for ever, when their story is missing.
TEST_F(InteractionEventsTest, EveryStoryThatTheInteractionsAndTheBetrothalsStartIsThere) {
  using Lifecycle = msg::GameEventLifecycle;
  for (const auto& [graphId, lifecycle] :
       {std::pair{GlobalDefines::问好触发突发事件GraphId, Lifecycle::EVENT_LIFECYCLE_SUDDEN},
        {GlobalDefines::袭击任务GraphId, Lifecycle::EVENT_LIFECYCLE_TASK},
        {GlobalDefines::捉奸任务GraphId, Lifecycle::EVENT_LIFECYCLE_TASK},
        {GlobalDefines::无犯下重罪触发突发事件GraphId, Lifecycle::EVENT_LIFECYCLE_SUDDEN},
        {GameEventDefines::GraphId_催亲旧约, Lifecycle::EVENT_LIFECYCLE_SUDDEN},
        {GameEventDefines::GraphId_喜宴暗涌, Lifecycle::EVENT_LIFECYCLE_SUDDEN}}) {
    const GameEventGraph* graph = events.repository().GetGraph(graphId);
    ASSERT_NE(graph, nullptr) << graphId;
    EXPECT_EQ(graph->lifecycle, lifecycle) << graphId;
    EXPECT_EQ(graph->triggerMode, GameEventTriggerMode::ManualOnly) << graphId;
    EXPECT_TRUE(graph->allowRepeatTrigger) << graphId;
  }
}

TEST_F(InteractionEventsTest, AnAttackKillsByHandOrByHireAndTheLawComesOnlyForTheInnocent) {
  struct Ending {
    int option;
    std::vector<int> faces;
    bool criminal;
    std::string result;
    bool dead;
    int copper;
    bool arrest;
  };
  for (const Ending& ending :
       {Ending{1, {kWin}, false, "一击得手", true, 0, true}, Ending{1, {kWin}, true, "一击得手", true, 0, false},
        Ending{1, {kLose}, false, "行刺败露", false, 0, false}, Ending{2, {kWin}, false, "刺客得手", true, -1000, true},
        Ending{2, {kLose}, false, "钱财两空", false, -1000, false},
        Ending{3, {}, false, "按下杀心", false, 0, false}}) {
    SCOPED_TRACE(ending.result);
    RoleBasic& target = AddClanMember(rival, {.age = 35});
    if (ending.criminal) RoleProtocol::ApplyRoleFlag(target.id(), GlobalDefines::角色Flag_犯下重罪);
    const RoleId sent = AddClanMember(clan, {.age = 24}).id();
    const int copper = Copper();
    const int influence = Influence();
    GameEventInstance* task = Attack(target);
    ASSERT_NE(task, nullptr);
    EXPECT_FALSE(task->IsSudden());
    EXPECT_EQ(task->Location1(), clan.centerPos()) << "its bubble stands on the clan's seat";

    EXPECT_THAT(PlayTask(*task, ending.option, sent, ending.faces), testing::ElementsAre(ending.result));
    EXPECT_EQ(target.isDead(), ending.dead);
    EXPECT_EQ(Copper() - copper, ending.copper);
    GameEventInstance* arrest = Arrest();
    ASSERT_EQ(arrest != nullptr, ending.arrest);
    if (arrest != nullptr) {
      EXPECT_EQ(arrest->RoleId1(), sent) << "the one who went answers for it";
      events.CompleteInstance(arrest->InstanceId());
    }
    if (ending.result == "行刺败露") {
      EXPECT_TRUE(RoleProtocol::IsEnemy(sent, target.id()));
      EXPECT_EQ(Influence() - influence, -10);
    }
  }
}

TEST_F(InteractionEventsTest, AnArrestIsBoughtOffFacedOrFled) {
  struct Ending {
    int option;
    std::vector<int> faces;
    std::string result;
    bool dead;
    int copper;
    int influence;
  };
  for (const Ending& ending :
       {Ending{1, {}, "破财消灾", false, -3000, -10}, Ending{2, {}, "秋后问斩", true, 0, 0},
        Ending{3, {kWin}, "亡命天涯", false, 0, -15}, Ending{3, {kLose}, "缉拿归案", true, 0, 0}}) {
    SCOPED_TRACE(ending.result);
    RoleBasic& culprit = AddClanMember(clan, {.age = 28});
    const int copper = Copper();
    const int influence = Influence();
    GameEventActivationContext context;
    context.RoleId1 = culprit.id();
    GameEventInstance* arrest = events.TryActivate(kArrest, context);
    ASSERT_NE(arrest, nullptr);
    EXPECT_THAT(PlaySudden(*arrest, ending.option, ending.faces), testing::ElementsAre(ending.result));
    EXPECT_EQ(culprit.isDead(), ending.dead);
    EXPECT_EQ(Copper() - copper, ending.copper);
    EXPECT_EQ(Influence() - influence, ending.influence);
  }
}

TEST_F(InteractionEventsTest, AnAffairIsFoundOutOnlyWhenTheWatchOrTheQuestionsSucceed) {
  struct Ending {
    int option;
    std::vector<int> faces;
    std::string result;
    bool exposed;
  };
  for (const Ending& ending :
       {Ending{1, {kWin}, "人赃并获", true}, Ending{1, {kLose}, "无功而返", false}, Ending{2, {kWin}, "和盘托出", true},
        Ending{2, {kLose}, "不欢而散", false}, Ending{3, {}, "不了了之", false}}) {
    SCOPED_TRACE(ending.result);
    RoleBasic& wife = AddClanMember(clan, {.age = 26, .isMale = false});
    RoleBasic& lover = AddClanMember(rival, {.age = 30});
    RoleProtocol::BindSecretLover(wife.id(), lover.id());
    const RoleId sent = AddClanMember(clan, {.age = 50}).id();
    GameEventActivationContext context;
    context.RoleId1 = wife.id();
    GameEventInstance* task = events.TryActivate(kAffair, context);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->RoleId2(), lover.id()) << "the lover is named";
    EXPECT_THAT(PlayTask(*task, ending.option, sent, ending.faces), testing::ElementsAre(ending.result));
    EXPECT_EQ(HasFlag(wife.id(), GlobalDefines::角色Flag_奸情败露), ending.exposed);
  }
}

TEST_F(InteractionEventsTest, AGreetingEndsInAGameOfChessAGiftOrAFarewell) {
  struct Ending {
    int option;
    std::vector<int> faces;
    std::string result;
    bool friends;
    int copper;
  };
  const RoleId me = clan.leaderId();
  for (const Ending& ending : {Ending{1, {kWin}, "棋逢对手", true, 0}, Ending{1, {kLose}, "棋差一着", false, 0},
                               Ending{2, {}, "礼轻情重", false, -200}, Ending{3, {}, "改日再叙", false, 0}}) {
    SCOPED_TRACE(ending.result);
    const RoleBasic& host = AddClanMember(rival, {.age = 45});
    const int copper = Copper();
    GameEventActivationContext context;
    context.RoleId1 = host.id();
    GameEventInstance* greeting = events.TryActivate(kGreet, context);
    ASSERT_NE(greeting, nullptr);
    EXPECT_EQ(greeting->GetI64(GameEventKeys::OptionParticipant1), me) << "the head of the clan plays";
    EXPECT_THAT(PlaySudden(*greeting, ending.option, ending.faces), testing::ElementsAre(ending.result));
    EXPECT_EQ(RoleManager::Instance().GetRole(me)->IsFriend(host.id()), ending.friends);
    EXPECT_EQ(Copper() - copper, ending.copper);
  }
}

// The story is a stranger pressing tea on a guest: a wife, a concubine or close kin of the head never starts it.
TEST_F(InteractionEventsTest, AGreetingToTheHeadsOwnHouseholdStartsNoGuestsStory) {
  RoleBasic& head = *Role(clan.leaderId());
  RoleBasic& wife = AddClanMember(clan, {.age = 38, .isMale = false, .surname = "汪"});
  Wed(head, wife);
  RoleBasic& concubine = AddClanMember(clan, {.age = 30, .isMale = false, .surname = "柳"});
  TakeConcubine(head, concubine);
  const RoleBasic& son = AddClanMember(clan, {.age = 16, .parent = &head});
  RoleBasic& strangersWife = AddClanMember(rival, {.age = 38, .isMale = false, .surname = "周"});
  Wed(*Role(rival.leaderId()), strangersWife);
  // Nor does a child of another clan, who cannot host a guest over tea and chess.
  const RoleBasic& strangersBaby = AddClanMember(rival, {.age = 1, .parent = &strangersWife});
  for (const auto& [who, starts] : {std::pair<const RoleBasic*, bool>{&wife, false},
                                    {&concubine, false},
                                    {&son, false},
                                    {&strangersBaby, false},
                                    {&strangersWife, true}}) {
    SCOPED_TRACE(who->fullName());
    GameEventActivationContext context;
    context.RoleId1 = who->id();
    GameEventInstance* greeting = events.TryActivate(kGreet, context);
    EXPECT_EQ(greeting != nullptr, starts);
    if (greeting != nullptr) events.CompleteInstance(greeting->InstanceId());
  }
}

TEST_F(InteractionEventsTest, AnOldBetrothalIsHonouredBrokenOrPutOff) {
  struct Ending {
    int option;
    std::string result;
    bool married;
    bool betrothed;
    int copper;
  };
  for (const Ending& ending : {Ending{1, "旧约得偿", true, false, -300}, Ending{2, "庚帖退还", false, false, -500},
                               Ending{3, "容后再议", false, true, 0}}) {
    SCOPED_TRACE(ending.result);
    RoleBasic& son = AddClanMember(clan, {.age = 18});
    RoleBasic& bride = AddClanMember(rival, {.age = 17, .isMale = false});
    ASSERT_TRUE(RoleProtocol::BindChildhoodBetrothal(son.id(), bride.id()));
    const int copper = Copper();
    GameEventActivationContext context;
    context.RoleId1 = son.id();
    context.RoleId2 = bride.id();
    context.FamilyId1 = rival.familyId();
    GameEventInstance* promise = events.TryActivate(kOldPromise, context);
    ASSERT_NE(promise, nullptr);
    EXPECT_THAT(PlaySudden(*promise, ending.option, {}), testing::ElementsAre(ending.result));
    EXPECT_EQ(son.curMarryId() == bride.id(), ending.married);
    EXPECT_EQ(RoleProtocol::GetChildhoodBetrothalPartnerId(son.id()) == bride.id(), ending.betrothed);
    EXPECT_EQ(Copper() - copper, ending.copper);
    if (ending.married) {
      EXPECT_EQ(bride.familyId(), clan.familyId()) << "the bride joins the groom's clan";
    }
  }
}

// The world's own clans, so that a slot can hold them: a lineal child of one clan's leader and a match from another,
// as the yearly pass pairs them.
class WeddingFeastTest : public testing::Test {
 protected:
  WeddingFeastTest()
      : clan(StartNewWorld()),
        host(*FamilyManager::Instance().GetNpcFamilies().at(0)),
        other(*FamilyManager::Instance().GetNpcFamilies().at(1)) {
    // Room for grace to rise and fall, and a house risen above the commoners, whose head the guests look to.
    host.TryModifyGrace(-200);
    host.TryModifyGrace(50);
    clan.SetFamilyLevelId(GlobalDefines::TIER_寒门);
  }

  struct Couple {
    RoleBasic* initiator;
    RoleBasic* partner;
    RoleBasic* groom;
    RoleBasic* bride;
  };
  Couple MakeCouple(bool initiatorIsMale) {
    RoleBasic& initiator = AddClanMember(host, {.age = 20, .isMale = initiatorIsMale, .parent = &LeaderOf(host)});
    RoleBasic& partner = AddClanMember(other, {.age = 19, .isMale = !initiatorIsMale});
    return {&initiator, &partner, initiatorIsMale ? &initiator : &partner, initiatorIsMale ? &partner : &initiator};
  }
  // The wedding is offered to the feast until its one draw in ten takes it.
  GameEventInstance* OfferToTheFeast(const Couple& couple) {
    ForgetEventRests();
    for (int year = 0; year < 400; ++year) {
      NpcWeddingEventTrigger trigger;
      if (trigger.TryDeferLinealTakeWifeWedding(*couple.initiator, *couple.partner, MarriageForm::TakeWife)) {
        // One story a year: the next wedding of the same pass is held at once.
        EXPECT_FALSE(trigger.TryDeferLinealTakeWifeWedding(*couple.initiator, *couple.partner, MarriageForm::TakeWife));
        return events.GetActiveByGraphId(kWeddingFeast);
      }
    }
    return nullptr;
  }

  const NotifyRecorder screen;
  Family& clan;
  Family& host;
  Family& other;
  GameEventManager& events = GameEventManager::Instance();
};

// The feast that the yearly marriages leave one lineal wedding a year to. Whichever of the two the pass drew first, the
// bride goes to the groom's clan; a quarrel the head cannot calm breaks the match off and leaves both free to marry.
TEST_F(WeddingFeastTest, AWeddingFeastIsCalmedHushedOrWatchedAndEndsWeddedOrBrokenOff) {
  struct Ending {
    int option;
    std::vector<int> faces;
    std::string result;
    bool married;
    int copper;
    int grace;
    int influence;
  };
  for (const bool initiatorIsMale : {true, false}) {
    for (const Ending& ending :
         {Ending{1, {kWin}, "一语解围", true, 0, 10, 10}, Ending{1, {kLose}, "喜事成空", false, 0, -5, 0},
          Ending{2, {}, "悄然平息", true, -300, 5, 0}, Ending{3, {}, "草草成礼", true, 0, 0, 0}}) {
      SCOPED_TRACE(ending.result + (initiatorIsMale ? " for a son" : " for a daughter"));
      const Couple couple = MakeCouple(initiatorIsMale);
      const FamilyId groomClan = couple.groom->familyId();
      const FamilyId brideClan = couple.bride->familyId();
      GameEventInstance* feast = OfferToTheFeast(couple);
      ASSERT_NE(feast, nullptr);
      EXPECT_EQ(feast->RoleId1(), clan.leaderId()) << "the head of the clan is the guest";
      EXPECT_EQ(feast->RoleId2(), couple.initiator->id());
      EXPECT_EQ(feast->RoleId3(), couple.partner->id());
      EXPECT_EQ(feast->FamilyId1(), host.familyId());
      EXPECT_FALSE(couple.groom->isMarry()) << "the wedding is left to the feast";
      const int copper = Copper();
      const int grace = host.grace();
      const int influence = Influence();

      EXPECT_THAT(PlaySuddenEvent(*feast, ending.option, ending.faces), testing::ElementsAre(ending.result));
      EXPECT_EQ(events.GetActiveByGraphId(kWeddingFeast), nullptr);
      EXPECT_EQ(couple.groom->curMarryId() == couple.bride->id(), ending.married);
      EXPECT_EQ(couple.bride->familyId(), ending.married ? groomClan : brideClan);
      EXPECT_EQ(couple.groom->familyId(), groomClan);
      if (!ending.married) {
        EXPECT_TRUE(couple.groom->CanPrimaryMarry() && couple.bride->CanPrimaryMarry());
        EXPECT_FALSE(couple.groom->isMarry() || couple.bride->isMarry());
      }
      EXPECT_EQ(Copper() - copper, ending.copper);
      EXPECT_EQ(host.grace() - grace, ending.grace);
      EXPECT_EQ(Influence() - influence, ending.influence);
    }
  }
}

// The feast is started at the year's end and met after the clouds; whoever died between must not be told of. A dead
// head gives the guest's place to the new head; where no grown head is left, or one of the couple died, the feast
// falls away, and the wedding it held goes ahead while both of them live.
TEST_F(WeddingFeastTest, AFeastWhosePeopleDiedNamesTheNewHeadOrFallsAwayKeepingTheWedding) {
  enum class Gone { Head, HeadForAChild, Groom };
  struct Case {
    const char* name;
    Gone gone;
    bool stays;
    bool married;
  };
  // The last case leaves a child at the head, whom no feast invites.
  for (const Case& c :
       {Case{"the groom", Gone::Groom, false, false}, Case{"the head, an heir of 30 follows", Gone::Head, true, false},
        Case{"the head, a child of 9 follows", Gone::HeadForAChild, false, true}}) {
    SCOPED_TRACE(c.name);
    const Couple couple = MakeCouple(true);
    GameEventInstance* feast = OfferToTheFeast(couple);
    ASSERT_NE(feast, nullptr);
    const std::int32_t id = feast->InstanceId();
    RoleBasic& head = LeaderOf(clan);
    RoleBasic& heir = AddClanMember(clan, {.age = c.gone == Gone::HeadForAChild ? 9 : 30, .parent = &head});
    RoleBasic& dead = c.gone == Gone::Groom ? *couple.groom : head;
    RoleManager::Instance().roleDeathComponent().KillRole(&dead, 0, true, false);
    if (c.gone != Gone::Groom) clan.SetFamilyLeader(heir.id());

    events.RecastSuddenEvents();
    feast = events.GetInstance(id);
    ASSERT_EQ(feast != nullptr, c.stays);
    if (c.stays) {
      EXPECT_EQ(feast->RoleId1(), heir.id()) << "the new head goes to the feast";
      EXPECT_EQ(feast->FamilyId1(), host.familyId()) << "of the same host";
      EXPECT_TRUE(events.IsUnresolvedSudden(*feast));
      EXPECT_THAT(PlaySuddenEvent(*feast, 3, {}), testing::ElementsAre("草草成礼"));
    } else {
      EXPECT_EQ(events.CountUnresolvedSudden(), 0);
      EXPECT_EQ(couple.groom->curMarryId() == couple.bride->id(), c.married);
    }
    if (c.stays) {
      EXPECT_EQ(couple.groom->curMarryId(), couple.bride->id());
    }
    // A feast of the living is left as it is.
    events.RecastSuddenEvents();
  }
}

// A feast saved on the page after its choice is met again from its options, where only the choice taken is open,
// and what it cost at the choice is not paid again.
TEST_F(WeddingFeastTest, AWeddingFeastSavedHalfwayIsPlayedAgainFromItsOptionsAndPaidOnce) {
  constexpr int kSlot = 1;
  const Couple couple = MakeCouple(true);
  const RoleId groom = couple.groom->id();
  const RoleId bride = couple.bride->id();
  GameEventInstance* feast = OfferToTheFeast(couple);
  ASSERT_NE(feast, nullptr);
  const std::int32_t id = feast->InstanceId();
  GameEventSuddenSession& session =
      GameEventSuddenSession::GetOrCreate(feast, events.repository().GetEntry(kWeddingFeast));
  const int copper = Copper();
  ASSERT_TRUE(session.SelectOption(session.Options().at(1), session.Revision()));
  ASSERT_EQ(session.Phase(), Phase::ConfirmingResult) << "the bribe has no page of its own to wait on";
  EXPECT_EQ(Copper() - copper, -300) << "the bribe is paid at the choice, whose button shows it";
  ASSERT_TRUE(SaveManager::Instance().SaveGame(kSlot, false));
  ASSERT_TRUE(SaveManager::Instance().LoadGame(kSlot));

  feast = events.GetInstance(id);
  ASSERT_NE(feast, nullptr);
  EXPECT_FALSE(feast->Resolved());
  EXPECT_FALSE(Role(groom)->isMarry());
  EXPECT_EQ(Copper() - copper, -300) << "the saved purse holds the bribe paid";
  GameEventSuddenSession& again =
      GameEventSuddenSession::GetOrCreate(feast, events.repository().GetEntry(kWeddingFeast));
  EXPECT_FALSE(again.CanSelect(again.Options().at(0))) << "another choice would be taken on top of the bribe";
  EXPECT_THAT(PlaySuddenEvent(*feast, 2, {}), testing::ElementsAre("悄然平息"));
  EXPECT_EQ(Role(groom)->curMarryId(), bride);
  EXPECT_EQ(Copper() - copper, -300);
  EXPECT_EQ(events.GetActiveByGraphId(kWeddingFeast), nullptr);
}

// A new game's first story was always a neighbour's wedding feast, its head of sixteen looked to by the whole hall:
// a house of commoners is not, and the pass holds the wedding at once.
TEST_F(WeddingFeastTest, AHouseOfCommonersIsNotLookedToAtAFeastAndTheWeddingIsHeldAtOnce) {
  clan.SetFamilyLevelId(GlobalDefines::TIER_布衣);
  const Couple couple = MakeCouple(true);
  ForgetEventRests();
  for (int draw = 0; draw < 100; ++draw) {
    NpcWeddingEventTrigger trigger;
    EXPECT_FALSE(trigger.TryDeferLinealTakeWifeWedding(*couple.initiator, *couple.partner, MarriageForm::TakeWife));
  }
  EXPECT_EQ(events.GetActiveByGraphId(kWeddingFeast), nullptr);
  clan.SetFamilyLevelId(GlobalDefines::TIER_寒门);
  EXPECT_NE(OfferToTheFeast(couple), nullptr);
}

// Over the years the pass hands at most one lineal wedding a year to the feast, with the couple still unwed and
// drawn by nobody else; the feast played, they are husband and wife.
TEST_F(WeddingFeastTest, TheYearsLeaveOneLinealWeddingAYearToTheFeast) {
  int feasts = 0;
  for (int year = 0; year < 40 && feasts < 3; ++year) {
    PassYears(1);
    std::vector<GameEventInstance*> started;
    for (GameEventInstance* instance : events.GetActive(msg::GameEventLifecycle::EVENT_LIFECYCLE_SUDDEN)) {
      if (instance->GraphId() == kWeddingFeast) started.push_back(instance);
    }
    ASSERT_LE(started.size(), 1u);
    if (started.empty()) continue;
    ++feasts;
    GameEventInstance& feast = *started.front();
    const RoleBasic* initiator = Role(feast.RoleId2());
    const RoleBasic* partner = Role(feast.RoleId3());
    ASSERT_TRUE(initiator != nullptr && partner != nullptr);
    EXPECT_TRUE(initiator->IsLinealRole());
    EXPECT_EQ(feast.FamilyId1(), initiator->familyId());
    EXPECT_FALSE(initiator->isMarry() || partner->isMarry());
    EXPECT_THAT(PlaySuddenEvent(feast, 3, {}), testing::ElementsAre("草草成礼"));
    EXPECT_EQ(initiator->curMarryId(), partner->id());
    const RoleBasic& wife = initiator->isMale() ? *partner : *initiator;
    EXPECT_EQ(wife.familyId(), (initiator->isMale() ? *initiator : *partner).familyId());
  }
  EXPECT_GT(feasts, 0) << "no lineal wedding in forty years came to a feast";
}

}  // namespace
}  // namespace qelmara
