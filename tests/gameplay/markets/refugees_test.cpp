/*
 * Settles refugee households from table rows into the player's clan or into the records of a new
 * world. The slots of a household are collected, put in an order that respects their family links,
 * given ages, and turned into linked people. The tests check the ages over the real tables, the
 * links of one family of three, and that a household that cannot be built adds nobody to the
 * shared RoleManager.
 */
#include <gmock/gmock.h>

#include "base/ranges.h"
#include "core/random/game_rng.h"
#include "gameplay/lineage/genealogy_manager.h"
#include "gameplay/markets/refugees/refugee_household_ages.h"
#include "gameplay/markets/refugees/refugee_household_archive_helper.h"
#include "gameplay/markets/refugees/refugee_recruit_helper.h"
#include "messages/family.h"
#include "messages/genealogy.h"
#include "messages/save/main.h"
#include "support/recorders/log_capture.h"
#include "support/test_clans.h"
#include "support/test_people.h"
#include "support/test_tables.h"

namespace qelmara {
namespace {

using enum cfg::GenderType;

cfg::RefugeeMemberSlot Slot(int id, cfg::GenderType gender, int father = 0, int mother = 0, int spouse = 0) {
  // A link of 0 means no such relative. Slots belong to household 1, the id that the settling
  // tests ask for.
  return {.Id = id, .HouseholdId = 1, .Gender = gender, .FatherId = father, .MotherId = mother, .SpouseOfId = spouse};
}

// The child is listed first and the wife before her husband.
void UseFamilyOfThree() {
  SetRows<cfg::TbRefugeeMemberSlot>({Slot(3, Male, 1, 2), Slot(2, Female, 0, 0, 1), Slot(1, Male)});
}

TEST(Refugees, EveryRealHouseholdGetsAgesThatFit) {
  LoadRealTables();
  GameRng::InitNew(1);
  for (const auto& household : Table<cfg::TbRefugeeHousehold>().DataList()) {
    const RefugeeSlots slots =
        RefugeeHouseholdCore::TryTopoOrder(RefugeeHouseholdCore::CollectSlots(household.Id)).value();
    for (int run = 0; run < 100; ++run) {
      auto ages = RefugeeHouseholdAges::TryResolve(slots, GameRng::World()).value();
      for (const auto* slot : slots) {
        // A member with a spouse link is checked as a spouse only, otherwise as a child. With
        // parents of 40 and 37, a child may be 19 at most, as the younger parent sets the limit.
        if (slot->SpouseOfId != 0) {
          EXPECT_GE(std::min(ages[slot->Id], ages[slot->SpouseOfId]), 18);
          EXPECT_NEAR(ages[slot->Id], ages[slot->SpouseOfId], 5);
        } else if (slot->FatherId != 0) {
          EXPECT_GE(std::min(ages[slot->FatherId], ages[slot->MotherId]) - ages[slot->Id], 18);
        }
      }
    }
  }
}

TEST(Refugees, AHouseholdSettlesAsOneFamily) {
  UseFamilyOfThree();
  Family& clan = MakePlayerClan();
  const auto settled = RefugeeRecruitHelper::TrySettle(1).value();
  EXPECT_EQ(settled.memberCount, 3);
  // Three settlers and the clan's own leader.
  EXPECT_EQ(clan.GetAliveRoleCount(), 4);

  const RoleList& people = RoleManager::Instance().GetRoleList();
  // Index 0 is the leader. The son is listed first in the table yet made last, because his parents
  // must exist before he can be linked to them.
  const RoleBasic &wife = *people[1], &husband = *people[2], &son = *people[3];
  EXPECT_EQ(wife.curMarryId(), husband.id());
  EXPECT_EQ(son.surname(), settled.householdSurname);
  EXPECT_EQ(son.genealogyId(), husband.genealogyId());
  EXPECT_NE(wife.genealogyId(), husband.genealogyId());
  EXPECT_EQ(son.bornFromId(), husband.id());
  EXPECT_TRUE(Contains(wife.sonIdList(), son.id()));
  EXPECT_EQ(son.MainInfo().chronicle_list_size(), 1);
}

TEST(Refugees, AFailureLeavesNobodyBehind) {
  MakePlayerClan();
  // No members, a father who is not in the household, and two who are each other's father. The
  // last can be put in order as 4, 3, 2, 1 but not aged: slot 3 is the grandmother of slot 1, so
  // at least 36 years older, and also his spouse, so within 5 years.
  const std::vector<cfg::RefugeeMemberSlot> impossible[] = {
      {},
      {Slot(1, Male, 9)},
      {Slot(1, Male, 2), Slot(2, Male, 1)},
      {Slot(1, Male, 2, 0, 3), Slot(2, Male, 0, 3), Slot(3, Female, 4), Slot(4, Male)}};
  for (const auto& slots : impossible) {
    SetRows<cfg::TbRefugeeMemberSlot>(slots);
    EXPECT_FALSE(RefugeeRecruitHelper::TrySettle(1));
  }

  // A damaged counter makes every new book fail, after the wife has been made.
  UseFamilyOfThree();
  msg::GameMainData damaged;
  damaged.mutable_genealogy_module()->set_next_id(-10);
  GenealogyManager::Instance().Load(damaged);
  const LogCapture log;
  EXPECT_FALSE(RefugeeRecruitHelper::TrySettle(1));
  // Only the player's leader remains; a wife left behind would make it 2.
  EXPECT_EQ(RoleManager::Instance().GetRoleList().size(), 1u);
}

TEST(Refugees, ANewWorldsHouseholdsGoIntoItsRecords) {
  UseFamilyOfThree();
  // With weight 0 household 2 is not drawn, so both draws take household 1.
  SetRows<cfg::TbRefugeeHousehold>({{.Id = 2, .Weight = 0}, {.Id = 1, .Weight = 3}});
  GameRng::InitNew(1);
  msg::RoleModule roles;
  roles.set_next_id(100);
  msg::FamilyInfo family;
  msg::GenealogyModule books;
  RngScope rng = GameRng::Derive(RngChannel::开局NPC流民户, 2);
  RefugeeHouseholdArchiveHelper::AppendHouseholds(roles, family, books, 2, rng);

  // The counter moves on before an id is used, so 100 gives 101 first, and two households of three
  // end at 106.
  EXPECT_THAT(family.member_ids(), testing::ElementsAre(101, 102, 103, 104, 105, 106));
  // Two books for each household, as the wife's is not her husband's.
  EXPECT_EQ(books.genealogies_size(), 4);
  EXPECT_EQ(roles.role_list(0).social().partner_list(0).partner_tier(), msg::PartnerTier::PARTNER_TIER_DOMINANT);
}

}  // namespace
}  // namespace qelmara
