/*
 * Checks which branch a person belongs to, when a branch record comes and goes, and who counts as
 * a branch's key roles. Membership and KeyRoles are two suite names for the same fixture. People
 * are joined to a branch, then changed by marriage, death, genealogy, posts or flags, and the
 * helpers are asked for the result. Where a change does not settle the branch by itself, the test
 * calls AssignResolvedFaction or a refresh before it looks.
 */
#include "config/tables/tb_internal_post.h"
#include "config/tables/tb_role_flag.h"
#include "core/event_manager.h"
#include "gameplay/branches/branch_fixture.h"
#include "gameplay/branches/family_faction_authority_helper.h"
#include "gameplay/branches/family_faction_events.h"
#include "gameplay/branches/family_faction_member_helper.h"
#include "gameplay/families/family_protocol.h"
#include "gameplay/roles/role_protocol.h"
#include "support/test_tables.h"

namespace qelmara {
namespace {

using testing::ElementsAre;
using Branches = FamilyFactionHelper;
using Members = FamilyFactionMemberHelper;
using Membership = BranchFixture;
using KeyRoles = BranchFixture;

TEST_F(Membership, FollowsTheBookOrTheHeadOfTheCouple) {
  RoleBasic& unwritten = Join(kOther);
  // Without a genealogy entry the person falls back to the main house, although they were joined
  // to another branch.
  unwritten.SetGenealogy(0, msg::GenealogyLegitimacy::GENEALOGY_LEGITIMACY_NONE);
  EXPECT_EQ(unwritten.factionId(), mainHouse);

  RoleBasic& husband = Join(kOuter);
  RoleBasic& wife = Join(kOther, {.male = false});
  EXPECT_TRUE(Branches::IsOuterFaction(wife.factionId()));

  Wed(husband, wife);
  // Both spouses are resolved again after the wedding. The wife follows her husband into his
  // branch, and her old branch, now without members, loses its record.
  Branches::AssignResolvedFaction(&husband);
  Branches::AssignResolvedFaction(&wife);
  EXPECT_THAT(Members::GetKeyRoles(kOuter), ElementsAre(&husband, &wife));
  EXPECT_FALSE(HasEntry(kOther));

  husband.SetGenealogy(mainHouse, msg::GenealogyLegitimacy::GENEALOGY_LEGITIMACY_LEGITIMATE);
  EXPECT_TRUE(Branches::IsMainHouseMember(&husband));
}

TEST_F(Membership, OnlyTheMainHouseOutlivesItsLastMember) {
  RoleBasic& elder = Join(kOuter, {.age = 60});
  RoleBasic& son = Join(kOuter);
  elder.SetDeath();
  EXPECT_EQ(elder.factionId(), 0);
  EXPECT_THAT(Branches::GetFactionEntry(&clan, kOuter)->key_role_ids(), ElementsAre(son.id()));

  // Moving to another clan empties the branch just as a death does, so its record goes with the
  // last member.
  son.SetFamily(MakeRivalClan().familyId());
  EXPECT_EQ(son.factionId(), 0);
  EXPECT_FALSE(HasEntry(kOuter));

  leader.SetDeath();
  // With the leader dead the main house has nobody alive either, so the cleanup meets two empty
  // records and has to keep one of them.
  Branches::EnsureFactionEntry(&clan, kOther);
  Branches::CleanupEmptyExternalFactions();
  EXPECT_TRUE(HasEntry(mainHouse));
  EXPECT_FALSE(HasEntry(kOther));
}

TEST_F(Membership, ServantsAreMarkedSilentlyAndPromotedOnce) {
  int events = 0;
  const auto token = Subscribe<FamilyFactionKindChangedEvent>([&](const auto&) { ++events; });
  const RoleBasic& servant = Join(kOuter);
  // The record already exists from the join, so asking for it with the Servant kind does not
  // change its kind. TryMarkAsServantFaction is what does that.
  Branches::EnsureFactionEntry(&clan, kOuter, FamilyFactionKind::Servant);
  EXPECT_FALSE(Branches::IsServantHouseMember(&servant));
  EXPECT_FALSE(Branches::TryMarkAsServantFaction(mainHouse));

  EXPECT_TRUE(Branches::TryMarkAsServantFaction(kOuter));
  EXPECT_TRUE(Branches::IsServantHouseMember(&servant));
  EXPECT_TRUE(Branches::TryPromoteServantToOuter(kOuter));
  EXPECT_FALSE(Branches::TryPromoteServantToOuter(kOuter));
  // The single event comes from the promotion. Marking publishes none, nor does the second
  // promotion, which is refused.
  EXPECT_EQ(events, 1);
}

TEST_F(KeyRoles, TheMainHouseIsLedByTheLeadersOwnHousehold) {
  RoleBasic& uncle = Join(mainHouse, {.age = 70});
  RoleBasic& concubine = Join(mainHouse, {.male = false, .age = 71});
  TakeConcubine(leader, concubine);
  RoleBasic& wife = Join(kOther, {.male = false, .age = 18});
  Wed(leader, wife);
  Branches::AssignResolvedFaction(&wife);
  // This child is the leader's eldest but lives in another branch, so he does not appear among the
  // main house's key roles.
  Join(kOuter, {.age = 25, .father = leader.id()});
  Join(mainHouse, {.age = 15, .father = leader.id()});
  RoleBasic& younger = Join(mainHouse, {.age = 17, .father = leader.id()});
  // The list holds four. The child of 15 yields to the uncle while the one of 17 goes before him,
  // and the concubine is left out although she is older than the uncle.
  EXPECT_THAT(Members::GetKeyRoles(mainHouse), ElementsAre(&leader, &wife, &younger, &uncle));

  RoleBasic& elder = Join(mainHouse, {.age = 22, .father = leader.id()});
  EXPECT_THAT(Members::GetKeyRoles(mainHouse), ElementsAre(&leader, &wife, &elder, &younger));

  FamilyProtocol::SetFamilyLeader(younger.id());
  // The new leader has no spouse or children here, so the places after him go by age. The former
  // leader's wife drops out along with her claim through him.
  EXPECT_THAT(Members::GetKeyRoles(mainHouse), ElementsAre(&younger, &uncle, &leader, &elder));
}

TEST_F(KeyRoles, ElsewhereRealWeightComesBeforeAge) {
  SetRows<cfg::TbInternalPost>({{.Id = 3, .AuthorityWeight = 30}});
  SetRows<cfg::TbRoleFlag>({{.Id = 53, .DurationTurns = 5, .LadderGroup = 1, .LadderRank = 3}});
  RoleList people;
  for (const int age : {20, 21, 22, 50, 50, 60}) people.push_back(&Join(kOuter, {.age = age}));
  people[0]->SetInternalPost(3);
  RoleProtocol::ApplyRoleFlag(people[0]->id(), 53);
  people[1]->SetInternalPost(3);
  people[2]->SetResearcherDuty(0);

  Members::RefreshAllKeyRoleIds();
  // People 0 and 1 hold the same post, and the flag puts person 0 ahead. The researcher of 22 gets
  // no place before the eldest, and of the two aged 50 the one who joined first is taken.
  EXPECT_THAT(Members::GetKeyRoles(kOuter), ElementsAre(people[0], people[1], people[5], people[3]));
  EXPECT_EQ(FamilyFactionAuthorityHelper::GetFactionAuthorityScore(kOuter), 80 + 30 + 10);
  // The branch's 120 is measured against the whole clan's 220, which leaves 100 for the main
  // house.
  EXPECT_FLOAT_EQ(FamilyFactionAuthorityHelper::GetAuthorityRatio(kOuter), 120.0f / 220);
}

}  // namespace
}  // namespace qelmara
