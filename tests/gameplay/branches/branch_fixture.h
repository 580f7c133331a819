/*
 * Gives the branch tests a player's clan to which they add people, each with a chosen genealogy.
 */
#pragma once

#include <gmock/gmock.h>

#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/roles/role_manager.h"
#include "messages/family.h"
#include "support/test_clans.h"
#include "support/test_people.h"

namespace qelmara {

// The player's clan, with its leader alone in the main house.
class BranchFixture : public testing::Test {
 protected:
  static constexpr int kOuter = 501;
  static constexpr int kOther = 502;

  RoleBasic& Join(int genealogy, PersonSpec spec = {}) {
    // The genealogy given here replaces the one in the spec.
    spec.genealogy = genealogy;
    RoleBasic& person = AddPerson(spec);
    person.SetFamily(clan.familyId());
    return person;
  }
  bool HasEntry(int factionId) { return FamilyFactionHelper::GetFactionEntry(&clan, factionId) != nullptr; }

  // leader and mainHouse are set from clan, so clan must stay declared above them.
  Family& clan = MakePlayerClan();
  RoleBasic& leader = LeaderOf(clan);
  const int mainHouse = clan.officialGenealogyId();
};

}  // namespace qelmara
