/*
 * Tests how a role's six arts, experience and traits are worked out from small tables set up for
 * each case. An art's effective value is summed on reading from its base, traits, bloodlines and
 * pills, while experience is scaled by traits and turned into base points. Trait changes go
 * through ModifyTrait, which applies series, level and exclusions and announces the result unless
 * announcements are held back. The random tests fix the seed and check either a set of possible
 * results or a count within a band.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "base/ranges.h"
#include "config/tables/tb_item.h"
#include "config/tables/tb_role_bloodline.h"
#include "config/tables/tb_role_flag.h"
#include "config/tables/tb_trait.h"
#include "core/random/game_rng.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/roles/arts/pill_bonus_helper.h"
#include "gameplay/roles/arts/six_arts.h"
#include "gameplay/roles/role_protocol.h"
#include "gameplay/roles/role_utils.h"
#include "gameplay/roles/traits/role_temperament_utils.h"
#include "gameplay/roles/traits/trait_utils.h"
#include "support/recorders/role_event_log.h"
#include "support/test_people.h"
#include "support/test_tables.h"

namespace qelmara {
namespace {

using cfg::AttrType;
using cfg::TraitType;
using testing::ElementsAre;

constexpr RoleId kNobody = 99;

TEST(SixArtsTest, TheEffectiveValueAddsTraitsBloodlinesAndPillsWhileTheyLast) {
  // Ids 404 below have no row here or among the bloodlines, and must add nothing instead of
  // failing.
  SetRows<cfg::TbTrait>({{.Id = 1, .AddAttrValues = {.Archery = -3, .Math = 1}}});
  SetRows<cfg::TbRoleBloodline>({{.Id = 4, .AddAttrValues = {.Math = 4}}});
  SetRows<cfg::TbRoleFlag>({{.Id = 18}, {.Id = 20}, {.Id = 36}, {.Id = 38, .DurationTurns = 1}});
  GameTurnManager::Instance().SetTurn(1);
  RoleBasic& role = AddPerson({.traits = {1, 404}});
  role.bloodline().add_bloodline_id_list(4);
  role.bloodline().add_bloodline_id_list(404);
  role.ModifyAttr(AttrType::射, 1);
  // All is not an art of its own: changing it leaves every single art alone, as 礼 shows, and
  // reading it gives 0.
  role.ModifyAttr(AttrType::All, 5);
  for (const int pill : {18, 20, 36, 38}) RoleProtocol::ApplyRoleFlag(role.id(), pill);

  // The base of 1 and the trait's -3 make -2, so an effective value may fall below zero.
  EXPECT_EQ(role.射(), -2);
  // In order: the trait, the bloodline and the pills.
  EXPECT_EQ(role.数(), 1 + 4 + 6);
  EXPECT_EQ(role.礼(), 0);
  EXPECT_EQ(role.GetAttr(AttrType::All), 0);
  EXPECT_EQ(PillBonusHelper::GetFertilityRateBonus(&role), 25);
  // Pill 38 lasts one turn from turn 1, so by turn 3 its share is gone and the pills' part falls
  // from 6 to 1. The others have no duration and stay.
  GameTurnManager::Instance().SetTurn(3);
  EXPECT_EQ(role.数(), 1 + 4 + 1);
}

// Arts have no bound, but a damaged slot can hold one at the integer limit, and a year's growth must not wrap it.
TEST(SixArtsTest, AnArtAtTheIntegerLimitStaysThere) {
  msg::SixArtsValues values;
  SixArts::Set(values, AttrType::书, std::numeric_limits<int>::max());
  // Held at the limit on purpose: plain int addition would overflow here, which C++ leaves
  // undefined.
  SixArts::Add(values, AttrType::书, 1);
  EXPECT_EQ(SixArts::Get(values, AttrType::书), std::numeric_limits<int>::max());
  SixArts::Set(values, AttrType::书, std::numeric_limits<int>::min());
  SixArts::Add(values, AttrType::书, -1);
  EXPECT_EQ(SixArts::Get(values, AttrType::书), std::numeric_limits<int>::min());
}

TEST(SixArtsTest, ExperienceIsScaledByTraitsAndTurnsIntoPoints) {
  SetRows<cfg::TbTrait>({{.Id = 1, .BindAttrExpRate = {{AttrType::书, 0.25f}}},
                         {.Id = 2, .BindAttrExpRate = {{AttrType::书, 0.25f}, {AttrType::射, -2.0f}}}});
  const RoleBasic& role = AddPerson({.traits = {1, 2}});
  RoleEventLog log;

  // The traits' rates add up on top of 1: 1 + 0.25 + 0.25 = 1.5. So 3 becomes 4.5, of which 4 is
  // kept. The result is true only when a point is gained.
  EXPECT_FALSE(RoleProtocol::AddAttrExp(role.id(), AttrType::书, 3));
  EXPECT_EQ(role.GetAttrExpCurrent(AttrType::书), 4);
  EXPECT_TRUE(RoleProtocol::AddAttrExp(role.id(), AttrType::书, 17));
  EXPECT_EQ(role.BaseProperty().calligraphy(), 3);
  EXPECT_EQ(role.GetAttrExpCurrent(AttrType::书), 2);
  // The rate is 1 - 2 = -1 here. A negative rate gains nothing and does not take experience away.
  EXPECT_FALSE(RoleProtocol::AddAttrExp(role.id(), AttrType::射, 50));
  EXPECT_EQ(role.GetAttrExpCurrent(AttrType::射), 0);
  EXPECT_EQ(log.events.size(), 3u);

  // From here on nothing may happen: a zero amount, no art or an unknown role adds no event to the
  // three logged.
  RoleProtocol::AddAttrExp(role.id(), AttrType::书, 0);
  RoleProtocol::AddAttrExp(role.id(), AttrType::None, 5);
  RoleProtocol::AddAttrExp(kNobody, AttrType::书, 5);
  RoleProtocol::ModifyAttrVal(kNobody, AttrType::书, 5);
  EXPECT_EQ(log.events.size(), 3u);
}

class TraitTest : public testing::Test {
 protected:
  // Starts at 1 because ModifyTrait takes 0 for no trait to remove. Unknown is the one id without
  // a row.
  enum { Low = 1, High, AlsoHigh, Kind, Cruel, Aloof, Clever, Unknown };

  TraitTest() {
    SetRows<cfg::TbTrait>({
        {.Id = Low, .Series = 7, .Level = 1, .TraitType = TraitType::教育特质, .Name = "粗通"},
        {.Id = High, .Series = 7, .Level = 2, .TraitType = TraitType::教育特质},
        {.Id = AlsoHigh, .Series = 7, .Level = 2},
        {.Id = Kind, .Mutex = {Cruel, Aloof}, .TraitType = TraitType::正面特质, .Name = "仁厚"},
        {.Id = Cruel, .TraitType = TraitType::负面特质},
        {.Id = Aloof, .TraitType = TraitType::负面特质},
        {.Id = Clever, .TraitType = TraitType::遗传特质},
    });
  }

  RoleEventLog log;
};

TEST_F(TraitTest, AChangeFollowsSeriesAndExclusions) {
  const struct {
    const char* name;
    std::vector<int> before;
    int remove, add;
    // What ModifyTrait returns. It speaks of the added trait only, so it can be false although the
    // removal changed the list.
    bool added;
    std::vector<int> after;
  } cases[] = {
      {"a higher level replaces", {Low, Kind}, 0, High, true, {Kind, High}},
      {"an equal level replaces", {High}, 0, AlsoHigh, true, {AlsoHigh}},
      {"a lower level is refused", {High}, 0, Low, false, {High}},
      {"a refused swap still removes", {Kind, High}, Kind, Low, false, {High}},
      {"the newcomer's exclusions go", {Cruel, Low, Aloof}, 0, Kind, true, {Low, Kind}},
      {"a held trait's do not count", {Kind}, 0, Cruel, true, {Kind, Cruel}},
      {"a swap with itself moves it last", {Kind, Low}, Kind, Kind, true, {Low, Kind}},
      {"already held", {Kind}, Low, Kind, false, {Kind}},
      {"no such row", {}, 0, Unknown, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RoleBasic& role = AddPerson({.traits = c.before});
    // Drops whatever making the person has logged, so that only the change itself is counted.
    log.events.clear();
    EXPECT_EQ(RoleProtocol::ModifyTrait(role.id(), c.remove, c.add), c.added);
    EXPECT_EQ(ToVector(role.traitIdList()), c.after);
    // One event for a swap, not one each for removal and addition. A change of order alone also
    // counts, as in the swap of a trait with itself.
    EXPECT_EQ(log.Count(RoleEvent::EventType::TraitChange), c.before == c.after ? 0 : 1);
  }
}

TEST_F(TraitTest, SuppressedChangesAreAnnouncedOnceAtTheOutermostEnd) {
  const RoleId id = AddPerson().id();
  // An end without a begin must leave the depth at zero. Were it to go negative, the next begin
  // would not hold anything back.
  RoleProtocol::EndSuppressTraitChange(true);
  RoleProtocol::BeginSuppressTraitChange();
  RoleProtocol::BeginSuppressTraitChange();
  for (const int trait : {Low, High, Kind}) RoleProtocol::ModifyTrait(id, 0, trait);
  // Two begins are open, so the first end only steps back one level. The second announces the
  // three changes as one event.
  RoleProtocol::EndSuppressTraitChange(true);
  EXPECT_TRUE(log.events.empty());
  RoleProtocol::EndSuppressTraitChange(true);
  EXPECT_EQ(log.events.size(), 1u);

  // With no change made in between, even the outermost end stays silent.
  RoleProtocol::BeginSuppressTraitChange();
  RoleProtocol::EndSuppressTraitChange(true);
  EXPECT_EQ(log.events.size(), 1u);
}

TEST_F(TraitTest, DisplayCopesWithTraitsThatHaveNoRow) {
  // Traits are ordered by type, then by higher level, then by id: Cruel comes before Aloof
  // although it was passed in after it. The id without a row goes last.
  EXPECT_THAT(TraitUtils::SortTraitIdsForDisplay(std::vector<int>{Unknown, Aloof, Cruel, Low, High, Clever}),
              ElementsAre(Clever, High, Low, Cruel, Aloof, Unknown));
  EXPECT_EQ(TraitUtils::GetTraitNameStyle(Unknown).text, "未知特质");

  const RoleId id = AddPerson({.traits = {Kind, Unknown, Low}}).id();
  EXPECT_EQ(RoleUtils::GetRoleEducationTrait(id)->Id, Low);
  EXPECT_EQ(RoleUtils::GetRoleSchoolTraits(id), nullptr);
}

TEST_F(TraitTest, EnlightenmentGivesOneTemperamentToTheLiving) {
  GameRng::InitNew(3);
  RoleBasic& child = AddPerson({.age = 6});
  RoleBasic& lost = AddPerson({.age = 6, .dead = true});
  RoleTemperamentUtils::ApplyEnlightenment(&child);
  RoleTemperamentUtils::ApplyEnlightenment(&lost);
  // Only the positive and negative traits can be drawn, so the education and inherited ones are
  // not among the possible results.
  EXPECT_THAT(child.traitIdList(), ElementsAre(testing::AnyOf(Kind, Cruel, Aloof)));
  EXPECT_TRUE(lost.traitIdList().empty());

  // Someone still being made: the trait drawn drives out those it excludes, and one held is not taken twice.
  int kind = 0;
  for (int seed = 1; seed <= 20; ++seed) {
    GameRng::InitNew(seed);
    msg::RoleInfo draft;
    // Cruel and Aloof are already held, so drawing either changes nothing, while Kind drives out
    // both and leaves Low.
    for (const int trait : {Cruel, Low, Aloof}) draft.mutable_vitals()->add_trait_id_list(trait);
    RoleTemperamentUtils::ApplyEnlightenment(draft);
    const auto& traits = draft.vitals().trait_id_list();
    EXPECT_THAT(traits, testing::AnyOf(ElementsAre(Cruel, Low, Aloof), ElementsAre(Low, Kind))) << seed;
    kind += Contains(traits, Kind);
  }
  // Makes sure that at least one of the twenty seeds drew Kind, since otherwise the exclusion
  // would go untested.
  EXPECT_GT(kind, 0);
}

TEST_F(TraitTest, EachTemperamentHeldMakesTheNextRarer) {
  GameRng::InitNew(3);
  const auto grantsInTenThousandYears = [](RoleBasic& role) {
    // A copy and not a reference, as the role's own vitals change under it. Putting it back after
    // each year keeps every trial at the same starting traits.
    const msg::RoleVitals start = role.MainInfo().vitals();
    int grants = 0;
    for (int year = 0; year < 10000; ++year) {
      RoleTemperamentUtils::TryYearlyGrowth(&role);
      grants += !std::ranges::equal(role.traitIdList(), start.trait_id_list());
      *role.MainInfo().mutable_vitals() = start;
    }
    return grants;
  };
  EXPECT_EQ(grantsInTenThousandYears(AddPerson({.age = 6})), 0);
  // Five in a hundred at age 7, while age 6 is still too young. Chance spreads the count by about
  // 22 either way, so a margin of 70 is a little over three times that.
  EXPECT_NEAR(grantsInTenThousandYears(AddPerson({.age = 7})), 500, 70);
  // 175 rolls pass, and a quarter of those draw the trait already held.
  EXPECT_NEAR(grantsInTenThousandYears(AddPerson({.age = 7, .traits = {Cruel}})), 131, 40);
}

}  // namespace

}  // namespace qelmara
