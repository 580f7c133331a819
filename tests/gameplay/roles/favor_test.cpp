/*
 * Checks how a person's favor toward the player clan is put together from a base value, timed
 * modifiers kept by source, and custom rules worked out from present ties. The fixture fills the
 * table with rows for the different stacking rules and starts at turn 1. Tests apply sources
 * through RoleProtocol, move the turn, run the component's yearly step and then read the sum.
 * Custom rows are added only by the tests that need them, so they do not disturb the other sums.
 */
#include <gmock/gmock.h>

#include "config/tables/tb_role_favor.h"
#include "core/event_manager.h"
#include "core/global_defines.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/roles/favor/role_favor_component.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "support/test_clans.h"
#include "support/test_tables.h"

namespace qelmara {
namespace {

using Rule = cfg::RoleFavorStackType;

enum Source { kStacking = 101, kReplacing, kIgnoring, kPermanent };

class FavorTest : public testing::Test {
 protected:
  FavorTest() {
    SetRows<cfg::TbRoleFavor>({
        {.Id = kStacking,
         .FavorDelta = 5,
         .DurationTurns = 10,
         .StackRule = Rule::STACK,
         .StackLimit = 3,
         .Desc = "问好"},
        {.Id = kReplacing, .FavorDelta = -8, .DurationTurns = 3, .StackRule = Rule::REPLACE, .Desc = "怠慢"},
        {.Id = kIgnoring, .FavorDelta = 7, .DurationTurns = 3, .StackRule = Rule::IGNORE},
        {.Id = kPermanent, .FavorDelta = 4, .StackRule = Rule::IGNORE},
    });
    GameTurnManager::Instance().SetTurn(1);
  }

  // Adds to the rows set by the constructor. Such a rule is not applied by a command; its delta
  // counts while the tie it describes exists.
  void AddCustomRule(int id, int delta, std::string desc = "") {
    AddRows<cfg::TbRoleFavor>({{.Id = id, .FavorDelta = delta, .StackRule = Rule::CUSTOM, .Desc = desc}});
  }
  void Apply(int source, int times = 1) {
    for (int i = 0; i < times; ++i) RoleProtocol::ApplyFavorModifier(outsider.id(), source);
  }
  // Runs the yearly step of the turn before reading, so a modifier that ends in that turn is
  // already gone.
  int FavorInTurn(int turn) {
    GameTurnManager::Instance().SetTurn(turn);
    favor.GameTurnStart();
    return outsider.favorToPlayerFamily();
  }

  Family& clan = MakePlayerClan();
  RoleBasic& outsider = LeaderOf(MakeRivalClan());
  RoleFavorComponent& favor = RoleManager::Instance().roleFavorComponent();
};

TEST_F(FavorTest, OnlyTheReadValueIsClamped) {
  EXPECT_EQ(outsider.favorToPlayerFamily(), 0);
  // Reading must not create a favor block in the role's record.
  EXPECT_FALSE(outsider.MainInfo().has_favor_block());

  RoleProtocol::ModifyBaseFavor(outsider.id(), 150);
  EXPECT_EQ(outsider.favorToPlayerFamily(), 100);
  RoleProtocol::ModifyBaseFavor(outsider.id(), -60);
  Apply(kPermanent, 2);
  // The base is kept unclamped: 150 - 60 = 90. The source without a duration adds its 4 on both
  // calls despite its IGNORE rule, giving 98, and the breakdown does not list it. Clamping on
  // write would give 48.
  EXPECT_EQ(FavorInTurn(500), 98);
  EXPECT_EQ(favor.BuildFavorDetailText(outsider), "暂无好感变化");
}

TEST_F(FavorTest, StacksStopAtTheLimitAndFallAwayOneByOne) {
  Apply(kStacking, 4);
  // The fourth call is over the limit, so three layers of 5 remain. One layer goes in turn 11, and
  // each loss starts another 10 turns, hence 21 and 31.
  EXPECT_EQ(FavorInTurn(10), 15);
  EXPECT_EQ(FavorInTurn(11), 10);
  EXPECT_EQ(FavorInTurn(21), 5);
  EXPECT_EQ(FavorInTurn(31), 0);
  EXPECT_TRUE(outsider.MainInfo().favor_block().entry_list(0).modifier_list().empty());
}

TEST_F(FavorTest, ARepeatRenewsAReplacingSourceButNotAnIgnoringOne) {
  Apply(kReplacing);
  Apply(kIgnoring);
  FavorInTurn(3);
  // Applied in turn 1 for 3 turns, both would end in turn 4. Renewing in turn 3 moves the
  // replacing source to turn 6, while the ignoring one keeps turn 4: -8 + 7 = -1, then -8, then 0.
  Apply(kReplacing);
  Apply(kIgnoring);
  EXPECT_EQ(FavorInTurn(3), -1);
  EXPECT_EQ(FavorInTurn(4), -8);
  EXPECT_EQ(FavorInTurn(6), 0);
}

TEST_F(FavorTest, AnnouncesOnlyCommandsThatReachThePerson) {
  AddCustomRule(GlobalDefines::角色好感_CUSTOM_同族, 20);
  int events = 0;
  const auto token = Subscribe<RoleFavorToPlayerFamilyChangedEvent>([&](const auto&) { ++events; });

  // None of these four reaches a person with a change: a custom rule, a source without a row, an
  // unknown role and a delta of 0.
  Apply(GlobalDefines::角色好感_CUSTOM_同族);
  Apply(999);
  RoleProtocol::ApplyFavorModifier(12345, kStacking);
  RoleProtocol::ModifyBaseFavor(outsider.id(), 0);
  EXPECT_EQ(events, 0);

  // The repeat leaves the value as it was but is still announced.
  Apply(kIgnoring, 2);
  EXPECT_EQ(events, 2);
}

TEST_F(FavorTest, OutsidersCountLivingFriendsInTheClanAndMembersOnlyTheLeader) {
  AddCustomRule(GlobalDefines::角色好感_CUSTOM_家族朋友, 10);
  AddCustomRule(GlobalDefines::角色好感_CUSTOM_族长朋友, 25);
  RoleBasic& leader = LeaderOf(clan);
  RoleBasic& member = AddClanMember(clan);
  RoleBasic& late = AddClanMember(clan);
  for (const RoleBasic* each : {&leader, &member, &late}) RoleProtocol::BindFriend(outsider.id(), each->id());
  RoleProtocol::BindFriend(member.id(), leader.id());
  late.SetDeath();

  // The leader and the member count 10 each and the dead friend nothing. A clan member gets 25 for
  // the leader's friendship alone, and the leader gets nothing from his friends.
  EXPECT_EQ(outsider.favorToPlayerFamily(), 20);
  EXPECT_EQ(member.favorToPlayerFamily(), 25);
  EXPECT_EQ(leader.favorToPlayerFamily(), 0);
}

TEST_F(FavorTest, TheBreakdownPutsTheKindestFirst) {
  AddCustomRule(GlobalDefines::角色好感_CUSTOM_家族暗侣, 20, "心系[FamilyName]家");
  RoleProtocol::BindSecretLover(outsider.id(), AddClanMember(clan, {.isMale = false}).id());
  // The harshest source is applied first, so the expected order can come only from sorting by the
  // amount.
  Apply(kReplacing);
  Apply(kStacking, 2);

  EXPECT_EQ(favor.BuildFavorDetailText(outsider),
            "心系李家<color=#7FC97D>(好感+20，永久)</color>\n"
            "问好<color=#7FC97D>(好感+10，2层，剩余10年)</color>\n"
            "怠慢<color=#B64E48>(好感-8，剩余3年)</color>");
}

}  // namespace
}  // namespace qelmara
