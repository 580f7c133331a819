/*
 * Plays a seeded world for a hundred years, then checks the partner records left on the roles.
 * Close kin must not have wed, other clans must still be marrying late on, and most clans must
 * still have living members.
 */
#include <gtest/gtest.h>

#include "core/turn/game_turn_manager.h"
#include "gameplay/families/family.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/lineage/genealogy_rules.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/role.h"
#include "support/worlds/new_world.h"

namespace qelmara {
namespace {

TEST(NpcMarriageCentury, TheClansGoOnMarryingForACenturyAndNeverWedCloseKin) {
  StartNewWorld({.seed = 3});
  const int start = CurrentTurn();
  PassYears(100);

  RoleManager& roles = RoleManager::Instance();
  int lateWeddings = 0;
  for (const RoleBasic* role : roles.GetRoleList()) {
    for (const msg::PartnerRecord& record : role->partnerList()) {
      // Skips records that are neither an active primary match nor ended.
      if (!RoleBasic::IsActivePrimaryPartnerRecord(record) && record.end_turn() == 0) continue;
      const RoleBasic* partner = roles.GetRole(record.partner_id());
      ASSERT_NE(partner, nullptr);
      EXPECT_FALSE(GenealogyRules::IsCloseKinForbidden(role, partner))
          << role->fullName() << " wed " << partner->fullName() << " in turn " << record.begin_turn();
      // Strictly later: with a start of 1, turn 92 is the first to count.
      if (record.begin_turn() > start + 90 && role->familyId() != FamilyManager::Instance().myFamilyId())
        ++lateWeddings;
    }
  }
  EXPECT_GT(lateWeddings, 0) << "nobody of another clan married in the last ten years";

  // The clans outlive their founders.
  const auto clans = FamilyManager::Instance().GetNpcFamilies();
  int livingClans = 0;
  for (const Family* clan : clans) livingClans += clan->GetAliveRoleCount() > 1;
  // Doubling avoids integer division: of 5 clans 3 must live, as 2 * 2 is not above 5.
  EXPECT_GT(livingClans * 2, static_cast<int>(clans.size()));
}

}  // namespace
}  // namespace qelmara
