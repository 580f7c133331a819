/*
 * Runs one scenario over the whole list of interactions: with too few points, during a wait, or
 * after the target's death, an interaction must change nothing and open no screen. Each
 * InteractionCase builds a person on whom its interaction is offered, and the parameterized test
 * then takes the reasons for refusal one after another on that same person. The Snapshot of the
 * fixture is the measure of change. A separate test checks to whom a secret affair is offered. A
 * new interaction needs both a case in the list and a row in the loop that fills the table.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "config/enums/item_type.h"
#include "config/tables/tb_role_interaction.h"
#include "core/global_defines.h"
#include "core/random/game_rng.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/interactions/role_interaction_component.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/roles/flags/role_flag_values.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "interaction_fixture.h"
#include "messages/item.h"
#include "messages/save/main.h"
#include "support/recorders/notify_recorder.h"
#include "support/test_clans.h"
#include "support/test_people.h"
#include "support/test_tables.h"

namespace qelmara {
namespace {

using namespace GlobalDefines;
using Ids = RoleInteractionComponent;

// One entry of the list. The target is a function and not a finished role, because the entries are
// made when the suite is registered, while people can be added only once SetUp has built the
// clans.
struct InteractionCase {
  int id;
  // Makes a person on whom the interaction is offered; the actor is the player's main role.
  std::function<RoleBasic&(InteractionTest&)> target;
  // Medical care and revealing a descent cost no action points.
  bool usesAp = true;
};

// Joins the shared scene to the parameter that TEST_P reads. Being an InteractionTest, it can be
// passed to the target functions as their argument.
class InteractionCaseTest : public InteractionTest, public testing::WithParamInterface<InteractionCase> {};

TEST_P(InteractionCaseTest, HiddenCoolingOrShortOfPointsChangesNothing) {
  // Every interaction gets a cost and a wait of its own here, so that each case applies to all of them.
  std::vector<cfg::RoleInteraction> rows;
  // The ids run from 1 to 26, one for each case listed below; an interaction with a higher id
  // would get no row here.
  for (int id = 1; id <= 26; ++id) {
    // These two wait on flags of their own, so their rows name no linked flag, and those flags are
    // applied further down.
    const bool ownWait = id == Ids::BloodKinship || id == Ids::Poison;
    rows.push_back({.Id = id, .CostAp = 1, .LinkFlagId = ownWait ? 0 : kWaitFlag});
  }
  SetRows<cfg::TbRoleInteraction>(rows);
  const InteractionCase& test = GetParam();
  RoleBasic& target = test.target(*this);
  IRoleInteractionHandler* handler = interactions.GetHandler(test.id);
  ASSERT_NE(handler, nullptr);
  // Checked first, because an interaction that is not offered at all would pass every later check
  // without proving anything.
  ASSERT_TRUE(handler->CanShow(me, &target)) << "interaction " << test.id << " is not offered";
  // Court offices are not held by anyone yet, so an investigation is refused before it starts.
  if (test.id != Ids::CrimeInvestigate) {
    // With 5 points and no wait there must be no reason to refuse, so each later refusal is due to
    // the one condition changed for it.
    ASSERT_EQ(interactions.ClickRefusal(me, &target, test.id), std::nullopt);
  }

  // Compares the state before and after one attempt, including the steps a player could take from
  // a dialog that opened. The text passed in tells which of the three conditions failed.
  const auto expectNoChange = [&](const char* why) {
    const std::string before = Snapshot();
    interactions.TryExecute(me, &target, test.id);
    // Whatever dialog opened, going on with it must not get further.
    if (notices.notify) {
      // The list is copied because a press may replace or clear the notice while the loop is still
      // going through its buttons.
      const auto buttons = notices.notify->btnParamList;
      for (const auto& button : buttons) {
        // Green buttons are the ones that go on with the interaction. In the two cases that cost
        // no points they are left alone, and only the opening is tried.
        if (button.color == NotifyUIParam::BtnColor::Green && test.usesAp) Invoke(button.onClick);
      }
    }
    EXPECT_EQ(Snapshot(), before) << "interaction " << test.id << ", " << why;
    EXPECT_EQ(screens.opened, 0) << "interaction " << test.id << ", " << why;
    // Leaves no dialog behind, so the next call presses only buttons that its own attempt brought
    // up.
    notices.notify.reset();
  };

  if (test.usesAp) {
    SetActionPoints(0);
    roles.SetResetApTurnIndex(CurrentTurn());
    expectNoChange("short of points");
    // The points come back before the next step, so that a refusal during the wait cannot be put
    // down to a lack of them.
    SetActionPoints(5);
  }

  // The flag must match the row made above: poison and the blood test have their own, and the
  // other cases share kWaitFlag.
  if (test.id == Ids::Poison) {
    RoleProtocol::ApplyRoleFlag(target.id(), 角色Flag_低级中毒);
  } else if (test.id == Ids::BloodKinship) {
    RoleProtocol::ApplyRoleFlag(target.id(), 角色Flag_血脉已验);
  } else {
    RoleProtocol::ApplyRoleFlag(target.id(), kWaitFlag);
  }
  // Makes sure the flag applied really counts as a wait for this interaction, or the two checks
  // below would be testing something else.
  ASSERT_TRUE(interactions.IsOnCooldown(&target, test.id));
  // The return value is checked here, and the call below makes a second attempt to look at the
  // state.
  EXPECT_FALSE(interactions.TryExecute(me, &target, test.id)) << "interaction " << test.id << ", on cooldown";
  expectNoChange("on cooldown");

  // Hidden: the person has died, and the interaction must not start even where it has no tip to say why.
  RoleProtocol::RemoveRoleFlag(target.id(), kWaitFlag);
  // The death comes before the next snapshot is taken, so it is part of the state on both sides of
  // the comparison.
  target.SetDeath();
  EXPECT_FALSE(interactions.TryExecute(me, &target, test.id)) << "interaction " << test.id << ", hidden";
  expectNoChange("hidden");
  // A refusal with nothing to say shows no blank tip.
  for (const std::string& tip : notices.tips) EXPECT_NE(tip, "") << "interaction " << test.id;
}

// A grown woman of the other clan suits many of the cases; the two helpers after it give a man of
// that clan and a woman of the player's own.
RoleBasic& Outsider(InteractionTest& t) { return t.Theirs({.age = 20, .isMale = false}); }
RoleBasic& OutsideMan(InteractionTest& t) { return t.Theirs({.age = 22, .isMale = true}); }
RoleBasic& Member(InteractionTest& t) { return t.Mine({.age = 20, .isMale = false}); }

TEST_F(InteractionTest, SecretLoverIsNeverOfferedWithOnesSpouseOrChild) {
  // The clan holds only the main role, his wife and their daughter, so the main role is the only man to pair.
  RoleBasic& wife = Mine({.age = 30, .isMale = false});
  Wed(*me, wife);
  RoleBasic& daughter = Mine({.age = 18, .isMale = false, .parent = me});
  // The handler is asked directly, as only the offer matters here and nothing is carried out.
  const IRoleInteractionHandler* handler = interactions.GetHandler(Ids::SecretLover);
  struct Case {
    const char* who;
    RoleBasic& target;
    bool offered;
  };
  // The stranger is the counterexample: without her, a handler that refused everyone would pass as
  // well.
  for (const Case& test :
       {Case{"wife", wife, false}, Case{"daughter", daughter, false}, Case{"stranger", Outsider(*this), true}}) {
    EXPECT_EQ(handler->CanShow(me, &test.target), test.offered) << test.who;
  }
}

// The last argument names each test after its id, such as Id7 for id 7. Test names within a suite
// must be unique, so an interaction can stand in the list only once.
INSTANTIATE_TEST_SUITE_P(
    AllInteractions, InteractionCaseTest,
    testing::Values(
        InteractionCase{Ids::Greet, Outsider}, InteractionCase{Ids::Insult, Outsider},
        InteractionCase{Ids::ProposeMarriage, Outsider}, InteractionCase{Ids::Attack, Outsider},
        InteractionCase{Ids::TakeFemaleConcubine, Outsider}, InteractionCase{Ids::TakeMaleServant, OutsideMan},
        InteractionCase{Ids::Gift,
                        [](InteractionTest& t) -> RoleBasic& {
                          // A gift needs something to give, so the target is made to favour one
                          // treasure and a piece of it is put in the store.
                          RoleBasic& target = Outsider(t);
                          target.MainInfo().set_favorite_treasure_item_id(40001);
                          ItemManager::Instance().AddItem(40001, 1);
                          return target;
                        }},
        InteractionCase{Ids::ChildhoodBetrothal,
                        [](InteractionTest& t) -> RoleBasic& { return t.Theirs({.age = 6, .isMale = false}); }},
        InteractionCase{Ids::BloodKinship,
                        [](InteractionTest& t) -> RoleBasic& {
                          // The child is the main role's in the records and by blood, so the test
                          // is offered even where nothing is amiss.
                          RoleBasic& child = t.Mine({.age = 12, .parent = t.me});
                          child.MainInfo().mutable_genealogy()->set_biological_father_id(t.me->id());
                          return child;
                        }},
        InteractionCase{Ids::AdoptBaby, [](InteractionTest& t) -> RoleBasic& { return t.Mine({.age = 40}); }},
        InteractionCase{Ids::Poison, Outsider}, InteractionCase{Ids::Pill, Member},
        InteractionCase{Ids::Friend, Outsider}, InteractionCase{Ids::SecretLover, Outsider},
        InteractionCase{Ids::CatchAffair,
                        [](InteractionTest& t) -> RoleBasic& {
                          // The affair is between a clan member and a man of the other clan; the
                          // main role takes no part in it and only catches them.
                          RoleBasic& member = Member(t);
                          RoleProtocol::BindSecretLover(member.id(), OutsideMan(t).id());
                          return member;
                        }},
        InteractionCase{Ids::ForcedDivorce,
                        [](InteractionTest& t) -> RoleBasic& {
                          // There must be a marriage to break, so the member is given a wife of
                          // the same clan.
                          RoleBasic& member = t.Mine({.age = 30});
                          Wed(member, t.Mine({.age = 28, .isMale = false}));
                          return member;
                        }},
        InteractionCase{Ids::PromoteConcubine,
                        [](InteractionTest& t) -> RoleBasic& {
                          // The master is needed only to make the woman a concubine; she is the
                          // one to be raised, so she is returned.
                          RoleBasic& master = t.Mine({.age = 30});
                          RoleBasic& concubine = t.Mine({.age = 24, .isMale = false});
                          TakeConcubine(master, concubine);
                          return concubine;
                        }},
        InteractionCase{Ids::Equip, Member}, InteractionCase{Ids::Expel, Member},
        InteractionCase{Ids::CrimeInvestigate, Outsider, /*usesAp=*/true},
        InteractionCase{Ids::RevealBloodKinship,
                        [](InteractionTest& t) -> RoleBasic& {
                          // A descent can be revealed only once it is known to be hidden. The case
                          // therefore sets the biological father and also applies the flag that
                          // the finding would leave, with both fathers' ids in it.
                          RoleBasic& father = t.Theirs({.age = 45});
                          RoleBasic& member = t.Mine({.age = 12, .parent = t.me});
                          member.MainInfo().mutable_genealogy()->set_biological_father_id(father.id());
                          RoleProtocol::ApplyRoleFlag(member.id(), 角色Flag_身世隐秘, [&](msg::RoleFlagEntry& flag) {
                            RoleFlagValueExtensions::Set(flag, RoleFlagKeys::NominalFatherId, t.me->id());
                            RoleFlagValueExtensions::Set(flag, RoleFlagKeys::BiologicalFatherId, father.id());
                          });
                          return member;
                        },
                        /*usesAp=*/false},
        InteractionCase{Ids::Medical,
                        [](InteractionTest& t) -> RoleBasic& {
                          // Care is offered to the wounded, so the member is given the trait of a
                          // grave wound.
                          RoleBasic& member = Member(t);
                          member.AddTrait(特质_身受重伤);
                          return member;
                        },
                        /*usesAp=*/false},
        InteractionCase{Ids::StartCelibacy, [](InteractionTest& t) -> RoleBasic& { return *t.me; }},
        InteractionCase{Ids::EndCelibacy,
                        [](InteractionTest& t) -> RoleBasic& {
                          // The main role is the target of both celibacy cases: without this trait
                          // he can begin, and with it he can end.
                          t.me->AddTrait(特质_独身主义);
                          return *t.me;
                        }},
        InteractionCase{Ids::BreakUp,
                        [](InteractionTest& t) -> RoleBasic& {
                          // The lover here is the main role's own, unlike the affair to be caught,
                          // since one can break up only for oneself.
                          RoleBasic& lover = Outsider(t);
                          RoleProtocol::BindSecretLover(t.me->id(), lover.id());
                          return lover;
                        }},
        InteractionCase{Ids::Teach, [](InteractionTest& t) -> RoleBasic& { return t.Mine({.age = 8}); }}),
    [](const testing::TestParamInfo<InteractionCase>& info) { return "Id" + std::to_string(info.param.id); });

}  // namespace
}  // namespace qelmara
