/*
 * Exercises the numbers an NPC clan holds: grace, infiltration, yearly marks, proposal bonuses and
 * harmony. The tests change them through FamilyProtocol or on the clan itself, then read the
 * return value, the published event or the stored number. A call that alters nothing returns false
 * and publishes no event.
 */
#include <gmock/gmock.h>

#include "config/tables/tb_family_clan_grace.h"
#include "core/event_manager.h"
#include "gameplay/families/family_events.h"
#include "gameplay/families/family_protocol.h"
#include "messages/family.h"
#include "support/test_clans.h"
#include "support/test_tables.h"

namespace qelmara {
namespace {

TEST(ClanValuesTest, OnlyARealChangeIsPublishedWithItsTiers) {
  SetRows<cfg::TbFamilyClanGrace>(
      {{.Id = 1, .Range = {-100, -1}, .Name = "敌视"}, {.Id = 2, .Range = {50, 100}, .Name = "通家"}});
  const FamilyId playerId = MakePlayerClan().familyId();
  Family& clan = MakeRivalClan();
  std::vector<FamilyNpcClanStateChangedEvent> events;
  const Subscription watch =
      Subscribe<FamilyNpcClanStateChangedEvent>([&](const auto& event) { events.push_back(event); });

  EXPECT_EQ(clan.graceStr(), "敌视") << "a value in a gap counts as the first tier";
  EXPECT_TRUE(FamilyProtocol::ModifyGrace(clan.familyId(), 5, /*publishEvent=*/false));
  // The sum 5 + 500 stops at 100, so the next call, adding 1, finds nothing left to change.
  EXPECT_TRUE(FamilyProtocol::ModifyGrace(clan.familyId(), 500));
  EXPECT_FALSE(FamilyProtocol::ModifyGrace(clan.familyId(), 1));
  EXPECT_FALSE(FamilyProtocol::ModifyInfiltration(clan.familyId(), -1));
  EXPECT_FALSE(FamilyProtocol::ModifyGrace(playerId, 1));

  // Only the clamped change arrives: the one before it asked for no event, and the three after it
  // were refused.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].stateKey, "grace");
  EXPECT_EQ(events[0].oldValue, 5);
  EXPECT_EQ(events[0].newValue, 100);
  // 5 lies in the gap and so counts as tier 1, while 100 is the upper end of tier 2.
  EXPECT_NE(events[0].oldTierId, events[0].newTierId);
}

TEST(ClanValuesTest, InteractionsRenewEachYearAndProposalBonusesRunOut) {
  Family& clan = MakeRivalClan();
  EXPECT_TRUE(clan.Npc()->TryMarkGraceBefriendUsed());
  EXPECT_FALSE(clan.Npc()->TryMarkGraceBefriendUsed());
  // The start of a turn clears the mark that refused the second try.
  FamilyManager::Instance().GameTurnStart();
  EXPECT_TRUE(clan.Npc()->TryMarkGraceBefriendUsed());

  EXPECT_FALSE(FamilyProtocol::AddProposeBonus(clan.familyId(), 0));
  EXPECT_TRUE(FamilyProtocol::AddProposeBonus(clan.familyId(), 1));
  EXPECT_TRUE(FamilyProtocol::TryConsumeProposeBonus(clan.familyId()));
  EXPECT_FALSE(FamilyProtocol::TryConsumeProposeBonus(clan.familyId()));
}

TEST(ClanValuesTest, ANewLeaderRerollsTheBasesButNotTheCurrentValues) {
  Family& clan = MakeRivalClan();
  clan.Npc()->Proto().set_base_harmony(5);
  clan.Npc()->Proto().set_harmony(5);
  // Naming the present leader again must not reroll. A reroll gives at least 70, so a base of 5
  // would show it.
  clan.SetFamilyLeader(clan.leaderId());
  EXPECT_EQ(clan.Npc()->BaseHarmony(), 5);
  clan.SetFamilyLeader(AddClanMember(clan).id());
  EXPECT_GE(clan.Npc()->BaseHarmony(), 70);
  EXPECT_EQ(clan.harmony(), 5);
}

}  // namespace
}  // namespace qelmara
