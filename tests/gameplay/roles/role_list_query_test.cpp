/*
 * Checks role queries against a small cast of two clans, then a query's sparing use of dead
 * people's records and the saving of the selection filter. The fixture builds the cast anew for
 * each of its tests, through the shared role registry, and queries are compared by who comes back
 * and in what order. People come in registration order unless a query asks for sorting, so the
 * order in which the fixture creates them is part of the expectations.
 */
#include "gameplay/roles/queries/role_list_query.h"

#include <gmock/gmock.h>

#include "gameplay/roles/queries/role_select_filter_manager.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/role_protocol.h"
#include "messages/save/main.h"
#include "support/test_clans.h"

namespace qelmara {
namespace {

using testing::ElementsAre;

class RoleListQueryTest : public testing::Test {
 protected:
  // The members below are initialised before this body runs, so late is already registered and
  // only the death is added here.
  RoleListQueryTest() { late->SetDeath(); }

  static RoleList Find(const RoleListQueryParam& param) { return RoleListQuery::Find(param); }

  // These initialisers run in the order of declaration, which fixes the registry order as leader,
  // rival, son, girl, late. Moving one changes the expected lists.
  Family& clan = MakePlayerClan();
  RoleBasic* leader = &LeaderOf(clan);
  RoleBasic* rival = &LeaderOf(MakeRivalClan({.surname = "王", .level = 3}));
  RoleBasic* son = &AddClanMember(clan, {.age = 16, .parent = leader});
  RoleBasic* girl = &AddClanMember(clan, {.age = 15, .isMale = false});
  RoleBasic* late = &AddClanMember(clan, {.age = 70});
};

TEST_F(RoleListQueryTest, EveryIndexKeepsTheRegistrysOrder) {
  EXPECT_THAT(Find({}), ElementsAre(leader, rival, son, girl, late));
  EXPECT_THAT(Find({.isDead = true}), ElementsAre(late));

  // Rival joins after girl and late did, yet must be listed second in the clan, at his place in
  // the registry.
  rival->SetFamily(clan.familyId());
  son->SetFamily(0);
  EXPECT_THAT(Find({.isDead = false}), ElementsAre(leader, rival, son, girl));
  EXPECT_THAT(Find({.familyId = clan.familyId()}), ElementsAre(leader, rival, girl, late));
  EXPECT_THAT(Find({.familyId = clan.familyId(), .isDead = false}), ElementsAre(leader, rival, girl));
  EXPECT_THAT(Find({.familyId = 0}), ElementsAre(son));
}

TEST_F(RoleListQueryTest, EachConditionPicksItsPeople) {
  RoleProtocol::BindEnemy(son->id(), rival->id());
  RoleManager::Instance().AddFavorite(girl->id());
  son->SetInternalPost(3);
  girl->bloodline().add_bloodline_id_list(6);

  // Conditions left unset filter nobody, so late, though dead, still turns up by family level and
  // by age group.
  const std::pair<RoleListQueryParam, RoleList> cases[] = {
      {{.isAdult = false}, {girl}},
      {{.isWorking = true}, {son}},
      {{.isMale = false}, {girl}},
      {{.isNpcEstate = true}, {rival}},
      {{.familyLevelLessOrEqual = 2}, {leader, son, girl, late}},
      {{.hasBloodline = true, .bloodlineId = 6}, {girl}},
      {{.isLeader = true}, {leader, rival}},
      {{.isLeaderChild = true}, {son}},
      {{.hasEnemy = true}, {rival, son}},
      {{.hasChild = true}, {leader}},
      {{.isFavorite = true}, {girl}},
      {{.nameKeyword = "王"}, {rival}},
      {{.ageType = cfg::AgeType::少年}, {son}},
      {{.ageGroups = RoleAgeGroups::Child | RoleAgeGroups::Elder}, {girl, late}},
      {{.isLeader = true, .excludedRoles = {leader->id()}}, {rival}},
      {{.internalPostId = 3}, {son}},
  };
  // The distance from the start of the array is the index of the failing case.
  for (const auto& each : cases) EXPECT_EQ(Find(each.first), each.second) << "case " << &each - cases;
}

TEST_F(RoleListQueryTest, SortsByTheFirstKeyThenAge) {
  girl->ModifyAttr(cfg::AttrType::礼, 9);
  rival->ModifyAttr(cfg::AttrType::礼, 5);
  // Girl leads with 9 and rival follows with 5; the other three were given nothing here and come
  // by rising age, from 16 to 70.
  EXPECT_THAT(Find({.enableSort = true}), ElementsAre(girl, rival, son, leader, late));
  EXPECT_THAT(Find({.enableSort = true, .sortByAgeOnly = true}), ElementsAre(girl, son, leader, rival, late));
  // Rival's clan has level 3 and goes first; within the other clan age now falls: 70, leader, 16,
  // 15.
  EXPECT_THAT(Find({.enableSort = true, .sortByFamilyLevel = true, .ageAscending = false}),
              ElementsAre(rival, late, leader, son, girl));
}

TEST_F(RoleListQueryTest, ExcludesCloseKinAmongThoseFound) {
  RoleListQueryParam param{.isDead = false};
  // Adds to the param's exclusions son himself and his parent, leader. Girl is of the same clan
  // but has no such tie and stays.
  RoleListQuery::ExcludeCloseKin(param, son);
  EXPECT_THAT(Find(param), ElementsAre(rival, girl));
}

TEST_F(RoleListQueryTest, TheDeadThatAQueryDropsByWhatIsKnownWithoutTheirRecordsAreNotRead) {
  RoleManager::Instance().AddFavorite(girl->id());
  // The second save leaves in its block one whom nobody read since the first.
  for (int save = 0; save < 2; ++save) {
    msg::GameMainData data;
    RoleManager::Instance().Save(data);
  }
  // Asserted first, since the later checks mean nothing if the record was held all along.
  ASSERT_EQ(late->heldRecord(), nullptr);

  // A name is looked at last, and an age type that names no band looks at no age.
  EXPECT_THAT(Find({.isWorking = true, .nameKeyword = "安"}), testing::IsEmpty());
  EXPECT_THAT(Find({.isFavorite = true, .ageType = cfg::AgeType::None}), ElementsAre(girl));
  EXPECT_EQ(late->heldRecord(), nullptr);

  // Sex has to be read from the record, so late is read back even though he is then dropped.
  EXPECT_THAT(Find({.isMale = false}), ElementsAre(girl));
  EXPECT_NE(late->heldRecord(), nullptr);
}

TEST(RoleSelectFilterTest, EachSlotHasItsOwnFilter) {
  RoleSelectFilterManager& filter = RoleSelectFilterManager::Instance();
  filter.SaveFilter(1, 2, 0, 0, 0, 0, 0, 0, "李");
  msg::GameMainData slot;
  filter.Save(slot);

  msg::GameMainData otherSlot;
  filter.Load(otherSlot);
  // Loading a slot without a filter must clear the one in memory, or it would leak from one slot
  // into the next.
  EXPECT_EQ(filter.TryGetFilter(), nullptr);

  filter.Load(slot);
  ASSERT_NE(filter.TryGetFilter(), nullptr);
  EXPECT_EQ(filter.TryGetFilter()->is_male(), 2);
  EXPECT_EQ(filter.TryGetFilter()->name_keyword(), "李");
}

}  // namespace
}  // namespace qelmara
