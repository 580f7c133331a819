/*
 * Checks the marks a role can carry: how long they last, what is shown of them, the values stored
 * with them, and two uses built on them, ladders of ranks and childhood betrothals. The fixture
 * sets one table row per kind of flag and starts at turn 10. Commands go in through RoleProtocol,
 * and the tests read the result from the flag component or from the stored values. Expiry takes
 * effect in GameTurnStart, so a test has to set the turn first and then run that step.
 */
#include <gmock/gmock.h>

#include "config/tables/tb_role_flag.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/roles/flags/role_flag_component.h"
#include "gameplay/roles/flags/role_flag_values.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "messages/save/main.h"
#include "support/test_clans.h"
#include "support/test_people.h"
#include "support/test_tables.h"

namespace qelmara {
namespace {

using Values = RoleFlagValueExtensions;

// The two rungs share one ladder group and differ in rank, so a role may hold one of them at a
// time.
enum Flag { kTimed = 101, kLasting, kHidden, kRung1, kRung2 };
constexpr int kLadder = 7;
constexpr int kBetrothal = GlobalDefines::角色Flag_娃娃亲;

class FlagTest : public testing::Test {
 protected:
  FlagTest() {
    SetRows<cfg::TbRoleFlag>({
        {.Id = kTimed, .Name = "微醺", .Desc = "不久便醒", .DurationTurns = 3, .CanShow = true},
        {.Id = kLasting, .Name = "刺青", .Desc = "终身不褪", .CanShow = true},
        {.Id = kHidden},
        {.Id = kRung1, .LadderGroup = kLadder, .LadderRank = 1},
        {.Id = kRung2, .LadderGroup = kLadder, .LadderRank = 2},
        {.Id = kBetrothal},
    });
    // With this start a flag of 3 turns ends in the step of turn 13.
    GameTurnManager::Instance().SetTurn(10);
  }

  RoleId AddChild(bool isMale, RoleBasic* parent = nullptr) {
    return AddClanMember(clan, {.age = 5, .isMale = isMale, .parent = parent}).id();
  }

  Family& clan = MakePlayerClan();
  RoleBasic& role = LeaderOf(clan);
  const RoleId id = role.id();
  RoleFlagComponent& flags = RoleManager::Instance().roleFlagComponent();
};

TEST_F(FlagTest, LastsUntilTheYearlyStepOfItsExpiryTurn) {
  RoleProtocol::ApplyRoleFlag(id, kTimed);
  RoleProtocol::ApplyRoleFlag(id, kHidden);
  GameTurnManager::Instance().SetTurn(12);
  flags.GameTurnStart();
  GameTurnManager::Instance().SetTurn(13);
  // The turn is already 13, but its step has not run, so the flag still counts.
  EXPECT_TRUE(flags.HasAnyShowableFlag(&role));

  flags.GameTurnStart();
  EXPECT_FALSE(flags.HasActiveFlag(&role, kTimed));
  // The hidden flag is still held, as the next check shows, but its row does not allow it to be
  // shown.
  EXPECT_FALSE(flags.HasAnyShowableFlag(&role));
  EXPECT_TRUE(flags.HasActiveFlag(&role, kHidden));
}

TEST_F(FlagTest, TheDeadLoseTheirFlagsOnTimeWhetherTheyDiedWithThemGotThemLaterOrWereLoaded) {
  const RoleId diedWithOne = AddChild(true);
  const RoleId marked = AddChild(true);
  const RoleId bare = AddChild(false);
  RoleProtocol::ApplyRoleFlag(diedWithOne, kTimed);
  RoleProtocol::ApplyRoleFlag(marked, kLasting);
  RoleManager& roles = RoleManager::Instance();
  // They die before the save, so the load has to find out from the saved flags who still needs the
  // yearly step.
  for (const RoleId dead : {diedWithOne, marked, bare}) roles.GetRole(dead)->SetDeath();

  msg::GameMainData saved;
  roles.Save(saved);
  roles.Load(saved);
  // Only a flag with an end puts a dead person on this list. One of the others carries a lasting
  // flag and one carries none.
  EXPECT_THAT(IdsOf(roles.GetDeadWithTimedState()), testing::ElementsAre(diedWithOne));
  // A flag given after death has to put its holder on the list too, or the yearly step would pass
  // the holder by and the flag would stay.
  RoleProtocol::ApplyRoleFlag(bare, kTimed);
  EXPECT_THAT(IdsOf(roles.GetDeadWithTimedState()), testing::ElementsAre(diedWithOne, bare));

  GameTurnManager::Instance().SetTurn(13);
  flags.GameTurnStart();
  for (const RoleId dead : {diedWithOne, bare}) EXPECT_FALSE(flags.HasTimedFlag(*roles.GetRole(dead))) << dead;
  EXPECT_TRUE(flags.HasActiveFlag(roles.GetRole(marked), kLasting));
}

TEST_F(FlagTest, KeepsOrderAndValuesThroughASave) {
  RoleProtocol::ApplyRoleFlag(id, kLasting, [](auto& flag) { Values::Set(flag, "old", 1); });
  RoleProtocol::ApplyRoleFlag(id, kTimed);
  // Applying a held flag again replaces its values, so "old" is gone afterwards, but the flag
  // keeps its first place ahead of the timed one.
  RoleProtocol::ApplyRoleFlag(id, kLasting, [](auto& flag) {
    Values::Set(flag, "seed", 4);
    // This number does not fit in 32 bits, so it shows that 64-bit values come back whole.
    Values::Set(flag, "partner", std::int64_t{90000000000});
  });

  msg::GameMainData saved;
  msg::GameMainData loaded;
  RoleManager::Instance().Save(saved);
  // Going through bytes proves that the values are in the saved message and not just in memory.
  ASSERT_TRUE(loaded.ParseFromString(saved.SerializeAsString()));
  RoleManager::Instance().Load(loaded);

  // The role is looked up again, since the reference held by the fixture may no longer be the
  // loaded person.
  const RoleBasic* reloaded = RoleManager::Instance().GetRole(id);
  EXPECT_EQ(flags.BuildShowableFlagNamesText(reloaded),
            "刺青<color=#7FC97D>(终身不褪)</color>\n微醺<color=#7FC97D>(不久便醒)</color>");
  const auto* flag = flags.GetActiveFlag(reloaded, kLasting);
  EXPECT_EQ(Values::GetI32(flag, "seed"), 4);
  // The value was stored as a 32-bit number. Reading it as a 64-bit one finds nothing and returns
  // the given default.
  EXPECT_EQ(Values::GetI64(flag, "seed", -1), -1);
  EXPECT_EQ(Values::GetI64(flag, "partner"), 90000000000);
  EXPECT_EQ(Values::GetI32(flag, "old", -1), -1);
}

TEST_F(FlagTest, ALadderHoldsOneRungAndAnnouncesItsCommands) {
  using Event = RoleFlagLadderChangedEvent;
  std::vector<Event> events;
  const auto token = Subscribe<Event>([&](const Event& event) { events.push_back(event); });

  // With no rung held there is nothing to step down from. The next call climbs from 0 to 1, and
  // setting rank 1 again changes nothing and returns false.
  EXPECT_FALSE(RoleProtocol::DowngradeRoleFlagLadder(id, kLadder));
  EXPECT_TRUE(RoleProtocol::UpgradeRoleFlagLadder(id, kLadder));
  EXPECT_FALSE(RoleProtocol::SetRoleFlagLadderRank(id, kLadder, 1));
  // A rung applied directly still pushes out the lower one, but it sends no ladder event. That is
  // why the second event starts at rank 2 although the first ended at 1.
  RoleProtocol::ApplyRoleFlag(id, kRung2);
  EXPECT_THAT(flags.CollectLadderFlagIds(role, kLadder), testing::ElementsAre(kRung2));
  EXPECT_FALSE(RoleProtocol::UpgradeRoleFlagLadder(id, kLadder));
  EXPECT_TRUE(RoleProtocol::DowngradeRoleFlagLadder(id, kLadder));
  // Stepping down from the lowest rung takes the flag away and leaves rank 0.
  EXPECT_TRUE(RoleProtocol::DowngradeRoleFlagLadder(id, kLadder));
  EXPECT_EQ(flags.GetLadderRank(&role, kLadder), 0);

  EXPECT_THAT(events,
              testing::ElementsAre(Event{id, kLadder, 0, 1}, Event{id, kLadder, 2, 1}, Event{id, kLadder, 1, 0}));
}

TEST_F(FlagTest, ANewBetrothalEndsTheOldOnBothSides) {
  const RoleId boy = AddChild(true);
  const RoleId first = AddChild(false);
  const RoleId second = AddChild(false);
  ASSERT_TRUE(RoleProtocol::BindChildhoodBetrothal(boy, first));
  // The boy comes second this time, so the old tie must be found from either argument. His first
  // partner has to lose her flag too.
  ASSERT_TRUE(RoleProtocol::BindChildhoodBetrothal(second, boy));

  EXPECT_FALSE(RoleProtocol::HasChildhoodBetrothal(first));
  EXPECT_EQ(RoleProtocol::GetChildhoodBetrothalPartnerId(boy), second);
  EXPECT_EQ(RoleProtocol::GetChildhoodBetrothalPartnerId(second), boy);
}

TEST_F(FlagTest, RefusesToBetrothThoseWhoCouldNotMarry) {
  const RoleId boy = AddChild(true, &role);
  const RoleId sister = AddChild(false, &role);
  const RoleId otherBoy = AddChild(true);
  const RoleId dead = AddChild(false);
  RoleManager::Instance().GetRole(dead)->SetDeath();

  // In turn: the boy himself, a sister by the same parent, another boy, a dead girl, and an id
  // that names nobody.
  for (const RoleId other : {boy, sister, otherBoy, dead, RoleId{0}}) {
    EXPECT_FALSE(RoleProtocol::BindChildhoodBetrothal(boy, other)) << other;
  }
  EXPECT_FALSE(RoleProtocol::HasChildhoodBetrothal(boy));
}

TEST_F(FlagTest, ClearingAStaleBetrothalSparesThePartnersNewOne) {
  const RoleId boy = AddChild(true);
  const RoleId girl = AddChild(false);
  ASSERT_TRUE(RoleProtocol::BindChildhoodBetrothal(boy, girl));
  // The flag is set on one side only: the leader names the girl, while her own flag names the boy.
  // Clearing must therefore check whom the partner names before it removes the partner's flag.
  RoleProtocol::ApplyRoleFlag(id, kBetrothal,
                              [&](auto& flag) { Values::Set(flag, RoleFlagKeys::PartnerRoleId, girl); });

  RoleProtocol::ClearChildhoodBetrothal(id);
  EXPECT_FALSE(RoleProtocol::HasChildhoodBetrothal(id));
  EXPECT_EQ(RoleProtocol::GetChildhoodBetrothalPartnerId(girl), boy);
}

}  // namespace
}  // namespace qelmara
