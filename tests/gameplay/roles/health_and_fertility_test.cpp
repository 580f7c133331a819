/*
 * Checks three figures of a role's body: fertility, effective health, and the state that a new
 * pregnancy starts from. Each test stands alone and fills the tables it needs before it makes its
 * people. The first two compare computed values at their limits, and the last replays the random
 * generator to prove which draw was made.
 */
#include <gtest/gtest.h>

#include "config/tables/tb_joyful_conception.h"
#include "config/tables/tb_trait.h"
#include "core/global_defines.h"
#include "core/random/game_rng.h"
#include "support/test_clans.h"
#include "support/test_tables.h"

namespace qelmara {
namespace {

TEST(FertilityTest, FollowsAgeChildrenAndTraits) {
  constexpr int kBarren = 1;
  SetRows<cfg::TbTrait>({{.Id = kBarren, .FertilityRate = -2.0f}});
  struct Case {
    int age;
    bool isMale;
    int children;
    int traitId;
    float fertility;
  };
  // The ages lie on both sides of the limits: 15 gives nothing and 16 gives 1.8, and a woman has
  // 0.4 at 44 but nothing at 45, while a man of 50 keeps 0.15. The trait of -2.0 stops at 0 and
  // does not go below.
  const Case cases[] = {
      {15, true, 0, 0, 0.0f},  {16, true, 0, 0, 1.8f},       {29, true, 1, 0, 1.2f},
      {29, true, 9, 0, 0.36f}, {44, false, 3, 0, 0.4f},      {45, false, 0, 0, 0.0f},
      {50, true, 0, 0, 0.15f}, {20, true, 0, kBarren, 0.0f}, {20, false, 0, GlobalDefines::特质_生怀六甲, 0.0f},
  };

  Family& clan = MakePlayerClan();
  for (const Case& each : cases) {
    RoleBasic& role = AddClanMember(clan, {.age = each.age, .isMale = each.isMale});
    // No people are made for these ids; the number of children is what changes the result.
    for (int i = 0; i < each.children; ++i) role.AddSon(1000 + i);
    if (each.traitId != 0) role.AddTrait(each.traitId);
    // The loop variable is a reference into the array, so the subtraction gives the index of the
    // failing case.
    EXPECT_FLOAT_EQ(role.GetFertility(), each.fertility) << "case " << &each - cases;
  }
}

TEST(HealthTest, RestHelpsWithinTheBounds) {
  SetRows<cfg::TbTrait>({{.Id = 1, .HealthDelta = -0.5f}, {.Id = 2, .HealthDelta = -1.0f}});
  RoleBasic& role = LeaderOf(MakePlayerClan());
  role.SetHomeRestDuty();
  EXPECT_FLOAT_EQ(role.GetEffectiveHealth(), 1.0f);
  role.AddTrait(1);
  // Rest adds 0.1, which had no room above 1.0 at first: 1.0 - 0.5 + 0.1 = 0.6. The second trait
  // would take the sum to -0.4, and it is held at 0.
  EXPECT_FLOAT_EQ(role.GetEffectiveHealth(), 0.6f);
  role.AddTrait(2);
  EXPECT_FLOAT_EQ(role.GetEffectiveHealth(), 0.0f);
}

TEST(PregnancyTest, ANewPregnancyForgetsTheLastAndDrawsItsBlessingOnce) {
  SetRows<cfg::TbJoyfulConception>({{.Id = 11}, {.Id = 22}, {.Id = 33}});
  RoleBasic& mother = AddClanMember(MakePlayerClan(), {.isMale = false});
  // These three are leftovers of an earlier pregnancy that the reset has to wipe out.
  mother.SetConceptionBabyFather(7);
  mother.SetHasConceptionBlessed(true);
  mother.SetBloodlineRewardPending(true);

  GameRng::Bind(5, 0);
  mother.ResetConceptionComponent();
  const GameRng::Captured after = GameRng::Capture();
  // Binding the same numbers again replays the draw. Range includes both ends, so 0 to 2 covers
  // the three rows, and an equal state afterwards means that the reset drew once and no more.
  GameRng::Bind(5, 0);
  const int expectedId = Table<cfg::TbJoyfulConception>().DataList()[GameRng::Range(0, 2)].Id;
  EXPECT_EQ(GameRng::Capture().state, after.state);
  EXPECT_EQ(mother.conceptionBlessId(), expectedId);
  EXPECT_EQ(mother.conceptionBabyFather(), 0);
  EXPECT_FALSE(mother.hasConceptionBlessed());
  EXPECT_FALSE(mother.bloodlineRewardPending());
}

}  // namespace
}  // namespace qelmara
