/*
 * Checks the yearly drift of a rival clan's decadence and harmony towards a target made of a base
 * and the leader's traits. Each pass reads the current values and moves them by a limited step, so
 * the tests call it repeatedly and watch the path.
 */
#include <gmock/gmock.h>

#include <limits>

#include "config/tables/tb_trait.h"
#include "core/global_defines.h"
#include "gameplay/rival_clans/development/npc_clan_atmosphere_pass.h"
#include "messages/family.h"
#include "support/test_clans.h"
#include "support/test_tables.h"

namespace qelmara {
namespace {

TEST(ClanAtmosphere, DriftsThreeAYearTowardsWhatTheLivingLeaderMakesOfTheBase) {
  SetRows<cfg::TbTrait>({{.Id = 1, .Name = "豪奢", .HarmonyDelta = 30, .DecadenceDelta = 10},
                         {.Id = 2, .Name = "节俭", .DecadenceDelta = -5}});
  Family& clan = MakeRivalClan();
  clan.Npc()->Proto().set_base_decadence(30);
  clan.Npc()->Proto().set_base_harmony(90);
  clan.Npc()->SyncCurrentAtmosphereToBase();
  // Decadence aims at 30 + 10 - 5 = 35. Harmony would reach 90 + 30 = 120 and is held at 100; the
  // second trait does not affect it and is absent from its text.
  for (const int traitId : {1, 2}) LeaderOf(clan).AddTrait(traitId);
  EXPECT_EQ(NpcClanAtmospherePass::FormatTargetDecadenceBreakdown(&clan), "目标奢靡 35（基准30 族长豪奢+10 节俭-5）");
  EXPECT_EQ(NpcClanAtmospherePass::FormatTargetHarmonyBreakdown(&clan), "目标和谐 100（基准90 族长豪奢+30）");

  // The second step is just 2, so the target is not overshot. Harmony meanwhile goes 93, 96, 99.
  for (const int expected : {33, 35, 35}) {
    NpcClanAtmospherePass::DriftAll();
    EXPECT_EQ(clan.decadence(), expected);
  }
  EXPECT_EQ(clan.harmony(), 99);

  // Without a living leader the target falls back to the base of 30, so 35 moves to 32.
  LeaderOf(clan).SetDeath();
  NpcClanAtmospherePass::DriftAll();
  EXPECT_EQ(clan.decadence(), 32);
  EXPECT_EQ(NpcClanAtmospherePass::FormatTargetDecadenceBreakdown(&clan), "目标奢靡 30（基准30）");
}

// A damaged slot can hold any value; the step must still be a small one, not an overflow.
TEST(ClanAtmosphere, StepsTowardTheTargetFromValuesAtTheIntegerLimits) {
  Family& clan = MakeRivalClan();
  clan.Npc()->Proto().set_base_decadence(75);
  clan.Npc()->Proto().set_base_harmony(0);
  clan.Npc()->Proto().set_decadence(std::numeric_limits<int>::min());
  clan.Npc()->Proto().set_harmony(std::numeric_limits<int>::max());
  NpcClanAtmospherePass::DriftAll();
  // The distance from the lowest int to 75 does not fit in an int. The result must also land
  // inside the allowed range, not three above the damaged value.
  EXPECT_EQ(clan.decadence(), GlobalDefines::NpcClanDecadenceMin);
  EXPECT_EQ(clan.harmony(), GlobalDefines::NpcClanHarmonyMax);
}

}  // namespace
}  // namespace qelmara
