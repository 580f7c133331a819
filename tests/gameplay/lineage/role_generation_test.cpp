/*
 * Generates single people, children of given parents and whole clans from a seeded random stream,
 * then checks them against small tables set by the test or the real ones. Fixed outcomes are
 * checked on one person, while drawn ones are repeated and judged by frequency or by the values
 * seen. Tables and managers are shared singletons, so a test sets its rows before it generates,
 * and people must be in the role manager before their links can be looked up.
 */
#include <set>

#include <gmock/gmock.h>

#include "base/ranges.h"
#include "config/tables/tb_family_spawn_point.h"
#include "config/tables/tb_role_bloodline.h"
#include "config/tables/tb_role_property_template.h"
#include "config/tables/tb_trait.h"
#include "core/random/game_rng.h"
#include "gameplay/lineage/ceremonies/crown_gift_utils.h"
#include "gameplay/lineage/chronicle/role_chronicle_service.h"
#include "gameplay/lineage/genealogy_manager.h"
#include "gameplay/lineage/generation/bloodlines/role_bloodline_utils.h"
#include "gameplay/lineage/generation/bloodlines/role_bloodline_world_assign_utils.h"
#include "gameplay/lineage/generation/family_trees/family_tree_generator.h"
#include "gameplay/lineage/generation/npc/npc_adult_property_generator.h"
#include "gameplay/lineage/generation/npc/npc_direction_trait_utils.h"
#include "gameplay/lineage/generation/role_create_generator.h"
#include "gameplay/lineage/generation/role_trait_generator.h"
#include "gameplay/lineage/names/role_relation_utils.h"
#include "gameplay/roles/arts/six_arts.h"
#include "gameplay/roles/role_utils.h"
#include "gameplay/roles/traits/trait_utils.h"
#include "messages/family.h"
#include "messages/genealogy.h"
#include "messages/save/main.h"
#include "support/test_clans.h"
#include "support/test_people.h"
#include "support/test_tables.h"

namespace qelmara {
namespace {

using testing::ElementsAre;

// GoogleTest builds a new fixture for each test, so the random stream restarts from the same seed
// and a test's draws do not hang on which tests ran before it.
class RoleGeneration : public testing::Test {
 protected:
  RoleGeneration() { GameRng::InitNew(7); }
};

msg::RoleInfo Holding(std::vector<int> traits) {
  msg::RoleInfo role;
  role.mutable_vitals()->mutable_trait_id_list()->Assign(traits.begin(), traits.end());
  return role;
}

TEST_F(RoleGeneration, MissingRowsAndClansOnlySkipTheirRules) {
  // Clan 99 is not created here, so the surname must come from elsewhere. The life span has to
  // reach past the requested age: 88 is asked for and 90 expected.
  const auto role = RoleCreateGenerator::Generate({.CustomFamilyId = 99,
                                                   .SpecifiedInheritTraitLevel = 2,
                                                   .AssignDirectionTraitsOnCreate = true,
                                                   .CustomAge = 88,
                                                   .SpecifiedRolePropertyTemplateId = 5});
  EXPECT_FALSE(role.identity().surname().empty());
  EXPECT_EQ(role.vitals().life_span(), 90);
  EXPECT_THAT(role.vitals().trait_id_list(), ElementsAre(8010));
  // Ids run in sequence, so no other person may be generated between role and this one.
  EXPECT_EQ(RoleCreateGenerator::Generate({.SummariseFamilyId = 99}).id(), role.id() + 1);
  EXPECT_EQ(
      RoleCreateGenerator::Generate({.SummariseFamilyId = MakeRivalClan().familyId()}).identity().override_full_name(),
      "王家族人");
}

TEST_F(RoleGeneration, HereditaryTraitsFollowTheParentsLevels) {
  std::vector<cfg::Trait> rows;
  for (int level = 1; level <= 3; ++level)
    rows.push_back({.Id = level, .Series = 50, .Level = level, .TraitType = cfg::TraitType::遗传特质});
  SetRows<cfg::TbTrait>(rows);

  // Each case lists the parents' levels, the percentage of children who inherit, and the levels
  // they may get. A parent with 1 and 3 counts by the 3. Two parents meet in the middle: 1 and 3
  // give 2, while 1 and 2 average 1.5 and so give either.
  const struct {
    std::vector<int> father, mother;
    int chance;
    std::set<int> levels;
  } cases[] = {{{1}, {}, 35, {1}},  {{}, {1, 3}, 55, {3}},  {{1}, {1}, 50, {1}}, {{1}, {2}, 60, {1, 2}},
               {{1}, {3}, 70, {2}}, {{2}, {3}, 75, {2, 3}}, {{3}, {3}, 85, {3}}};
  for (const auto& c : cases) {
    std::multiset<int> seen;
    const msg::RoleInfo father = Holding(c.father);
    const msg::RoleInfo mother = Holding(c.mother);
    for (int i = 0; i < 4040; ++i) {
      const auto child = RoleCreateGenerator::Generate({.CustomFather = &father, .CustomMother = &mother});
      for (const int id : child.vitals().trait_id_list()) {
        if (id >= 1 && id <= 3) seen.insert(id);
      }
    }
    // The tolerance allows for sampling noise: at a chance of 50 the count has a standard
    // deviation of about 32 children, or 0.8 on this scale, so 2.4 is about three deviations.
    EXPECT_NEAR(CountOf(seen) / 40.0, c.chance, 2.4);
    EXPECT_EQ(std::set<int>(seen.begin(), seen.end()), c.levels);
  }
}

TEST_F(RoleGeneration, OriginAndBloodlinesFollowTheFormOfMarriage) {
  SetRows<cfg::TbRoleBloodline>({{.Id = 1, .AvatarType = 17, .AvatarIndex = 2, .IsPaternallyInherited = true},
                                 {.Id = 2},
                                 {.Id = 3, .IsPaternallyInherited = true},
                                 {.Id = 4}});
  msg::RoleInfo father = Holding({8010});
  msg::RoleInfo mother;
  for (const int id : {1, 2, 3, 4}) RoleBloodlineUtils::ApplyBloodline(id <= 2 ? father : mother, id);

  // Bloodlines 1 and 4 pass in all three forms. The father's unflagged 2 passes only when he takes
  // a wife, and the mother's flagged 3 only when he marries into her clan; without a marriage
  // neither passes.
  const std::pair<MarriageForm, std::vector<int>> cases[] = {
      {MarriageForm::TakeWife, {1, 2, 4}}, {MarriageForm::Uxorilocal, {1, 3, 4}}, {MarriageForm::None, {1, 4}}};
  for (const auto& [form, bloodlines] : cases) {
    const auto child =
        RoleCreateGenerator::Generate({.CustomFather = &father, .CustomMother = &mother, .ParentMarriageForm = form});
    EXPECT_EQ(ToVector(child.bloodline().bloodline_id_list()), bloodlines);
    // The 2 is the AvatarIndex of bloodline 1, which the child inherits in all three cases.
    EXPECT_EQ(child.bloodline().front_horn_index(), 2);
    EXPECT_EQ(Contains(child.vitals().trait_id_list(), 8010), form == MarriageForm::TakeWife);
  }
}

TEST_F(RoleGeneration, TheNearestHumbleClanGetsTheQilinAndTheGrandestTheDragon) {
  const std::vector<cfg::FamilySpawnPoint> points = {
      {.CenterPos = {9, 0, 0}}, {.CenterPos = {3, 0, 0}}, {.CenterPos = {1, 0, 0}}};
  // The plan with the largest second number, 7, is paired with 1, although its point at x = 1 is
  // the closest. Of the two plans left, the one at x = 3 beats the one at x = 9 and is paired with
  // 5.
  const std::vector<NpcSpawnPlan> plans = {{0, 1}, {1, 2}, {2, 7}};
  EXPECT_THAT(RoleBloodlineWorldAssignUtils::BuildNpcSignatureAssignments(plans, points, {}, GameRng::World()),
              ElementsAre(std::pair(1, 5), std::pair(2, 1)));
}

// Gives the level of the first household trait found. Zero means there is none, which keeps a
// missing taste apart from level 1.
int TasteLevel(const msg::RoleInfo& role) {
  for (const int id : role.vitals().trait_id_list()) {
    if (TraitUtils::GetTraitType(id) == cfg::TraitType::家用特质) return Table<cfg::TbTrait>().GetOrDefault(id)->Level;
  }
  return 0;
}

TEST_F(RoleGeneration, TheNobleBornHaveAFinerTasteAndNoCommonerMark) {
  LoadRealTables();
  for (int i = 0; i < 20; ++i) {
    const auto commoner = RoleCreateGenerator::Generate({});
    const auto noble = RoleCreateGenerator::Generate({.IsNoble = true});
    EXPECT_EQ(commoner.vitals().trait_id_list(0), 8010);
    EXPECT_EQ(TasteLevel(commoner), 1);
    EXPECT_FALSE(Contains(noble.vitals().trait_id_list(), 8010));
    EXPECT_EQ(TasteLevel(noble), 2);
  }
  // A taste is given as asked; anything else asked for gives way to a drawn taste.
  EXPECT_TRUE(
      Contains(RoleCreateGenerator::Generate({.SpecifiedHouseholdTraitId = 8017}).vitals().trait_id_list(), 8017));
  EXPECT_EQ(TasteLevel(RoleCreateGenerator::Generate({.SpecifiedHouseholdTraitId = 8010})), 1);
}

TEST_F(RoleGeneration, OtherClansChildrenGetASchoolAtOneAndAnEducationAtSixteen) {
  LoadRealTables();
  Family& player = MakePlayerClan();
  Family& rival = MakeRivalClan();
  RoleBasic& infant = AddClanMember(rival, {.age = 1});
  RoleBasic& toddler = AddClanMember(rival, {.age = 2});
  RoleBasic& ours = AddClanMember(player, {.age = 1});
  // The toddler is a year too old and ours belongs to the player, so one child of the three
  // qualifies.
  for (RoleBasic* role : {&infant, &toddler, &ours}) NpcDirectionTraitUtils::TryGrantSchoolOnTurn(role);
  const cfg::Trait* school = RoleUtils::GetRoleSchoolTraits(infant.id());
  ASSERT_NE(school, nullptr);
  EXPECT_TRUE(HasChronicleLine(infant, cfg::RoleChronicleType::抓周));
  EXPECT_EQ(RoleUtils::GetRoleSchoolTraits(toddler.id()), nullptr);
  EXPECT_EQ(RoleUtils::GetRoleSchoolTraits(ours.id()), nullptr);
  // A copy taken before the second grant, to show that a child who has a school neither gains nor
  // loses a trait.
  const std::vector<int> schooled = ToVector(infant.traitIdList());
  NpcDirectionTraitUtils::TryGrantSchoolOnTurn(&infant);
  EXPECT_EQ(ToVector(infant.traitIdList()), schooled);

  infant.SetAge(16);
  NpcDirectionTraitUtils::TryGrantEducationOnTurn(&infant);
  const cfg::Trait* education = RoleUtils::GetRoleEducationTrait(infant.id());
  ASSERT_NE(education, nullptr);
  // Compares pointers, so both lookups must return the same table row: the education given at
  // sixteen is bound to the school drawn at one.
  EXPECT_EQ(CrownGiftUtils::GetSchoolTraitFromEducation(education), school);
  EXPECT_EQ(RoleUtils::GetRoleSchoolTraits(infant.id()), nullptr);
  EXPECT_TRUE(infant.isCrownGift());
  EXPECT_TRUE(HasChronicleLine(infant, cfg::RoleChronicleType::赐冠));
}

TEST_F(RoleGeneration, AnAdultsBestArtReachesATalentThatAgeNudges) {
  using enum cfg::PropertyTemplateType;
  std::vector<cfg::RolePropertyTemplate> rows;
  for (int id = 1; id <= 23; ++id) rows.push_back({id, "", 低等, 低等, 低等, 低等, 低等, 低等});
  SetRows<cfg::TbRolePropertyTemplate>(rows);

  // Peaks by whether the person was made at six, when a peak of 3 or more is two above what the age expects.
  std::set<int> peaks[2];
  std::set<cfg::AttrType> raised;
  for (int i = 0; i < 4000; ++i) {
    for (const bool atSix : {false, true}) {
      const msg::SixArtsValues arts =
          NpcAdultPropertyGenerator::Generate({.CustomAge = atSix ? std::optional(6) : std::nullopt});
      // On a tie ranges::max returns the first art, so among equally low arts the winner reflects
      // nothing but the order of SixArts::All. That is why raised takes in just the peaks above 3.
      const cfg::AttrType best = std::ranges::max(SixArts::All, {}, [&](auto art) { return SixArts::Get(arts, art); });
      peaks[atSix].insert(SixArts::Get(arts, best));
      if (SixArts::Get(arts, best) > 3) raised.insert(best);
    }
  }
  // At six a peak comes out two lower: a 25 becomes 23, which must appear while 25 itself must
  // not.
  for (const int peak : {9, 10, 14, 15, 24, 25}) {
    EXPECT_TRUE(peaks[false].contains(peak)) << peak;
    EXPECT_FALSE(peaks[true].contains(peak)) << peak;
  }
  EXPECT_TRUE(peaks[true].contains(23));
  EXPECT_EQ(CountOf(raised), 6);
}

// Looks relatives up through the managers, so both must hold the same save before the call. A
// father id of 0 means no recorded parents, and the early return keeps the parent checks from
// looking up person 0.
void ExpectConsistentLinks(const RoleBasic& role, int officialBook) {
  const RoleManager& roles = RoleManager::Instance();
  // With the next line this leaves three stages: age 0 has neither trait, a growing child has a
  // school, and an adult has an education in its place.
  EXPECT_EQ(RoleUtils::GetRoleEducationTrait(role.id()) != nullptr, role.isAdult());
  EXPECT_EQ(RoleUtils::GetRoleSchoolTraits(role.id()) != nullptr, role.yearAge() > 0 && !role.isAdult());
  EXPECT_NE(GenealogyManager::Instance().Get(role.genealogyId()), nullptr);
  if (role.isMarry()) {
    EXPECT_EQ(roles.GetRole(role.curMarryId())->curMarryId(), role.id());
  }
  if (role.fatherId() == 0) return;

  EXPECT_EQ(roles.GetRole(role.bornFromId())->genealogyId(), officialBook);
  for (const RoleId id : {role.fatherId(), role.motherId()}) {
    EXPECT_TRUE(Contains(roles.GetRole(id)->sonIdList(), role.id()));
    EXPECT_GE(roles.GetRole(id)->yearAge() - role.yearAge(), 18);
  }
  EXPECT_EQ(RoleRelationUtils::GetRelation(role.id(), role.motherId()), "母亲");
}

// Named freely, three hundred sons of one clan share many full names.
TEST_F(RoleGeneration, ANewbornBearsNoFullNameOfALivingClansman) {
  Family& clan = MakePlayerClan({.surname = "沈"});
  std::set<std::string> living{LeaderOf(clan).name()};
  for (int birth = 0; birth < 300; ++birth) {
    msg::RoleInfo child = RoleCreateGenerator::Generate(
        {.CustomFamilyId = clan.familyId(), .SpecifiedGender = cfg::GenderType::Male, .CustomAge = 0});
    ASSERT_EQ(child.identity().surname(), "沈");
    EXPECT_TRUE(living.insert(child.identity().name()).second) << "沈" << child.identity().name() << " twice";
    // The child joins the clan before the next birth, so that its name is among the living ones
    // the generator has to avoid.
    RoleManager::Instance().AddRole(std::move(child))->SetFamily(clan.familyId());
  }
}

TEST_F(RoleGeneration, FamilyTreesSpanGenerationsWithConsistentLinks) {
  LoadRealTables();
  int grandchildren = 0;
  // Integer division turns seeds 1 to 21 into tiers 0 to 7: seed 2 gives tier 0, seeds 3 to 5 tier
  // 1, and 21 alone tier 7.
  for (int seed = 1; seed <= 21; ++seed) {
    msg::GameMainData data;
    msg::FamilyInfo family;
    family.set_id(2);
    family.set_surname("王");
    RngScope rng = GameRng::Derive(RngChannel::族谱, seed);
    const auto tree =
        FamilyTreeGenerator::Generate(*data.mutable_role_module(), family, *data.mutable_genealogy_module(),
                                      FamilyTreeGenProfile::ForInfluenceTier(seed / 3), rng, 1);
    EXPECT_THAT(tree.Head->bloodline().bloodline_id_list(), ElementsAre(1));
    EXPECT_EQ(family.member_ids_size(), tree.TotalCount);
    EXPECT_LE(tree.TotalCount, FamilyTreeGenProfile::DefaultMaxMembers);

    // The tree exists so far as messages, while the link checks read the managers, so both are
    // loaded first.
    GenealogyManager::Instance().Load(data);
    RoleManager::Instance().Load(data);
    for (const RoleBasic* role : RoleManager::Instance().GetRoleList()) {
      ExpectConsistentLinks(*role, family.official_genealogy_id());
      // The relation names the second person as the first sees them, so 孙 at the start marks a
      // grandchild of the leader. The count runs over all the trees because a small one may have
      // none.
      grandchildren += RoleRelationUtils::GetRelation(family.leader_id(), role->id()).starts_with("孙");
    }
  }
  EXPECT_GT(grandchildren, 20);
}

}  // namespace
}  // namespace qelmara
