/*
 * Starts whole worlds, plays them for years and checks that the managers still agree with one
 * another about land, buildings, clans and people. Fingerprint turns the saved state into bytes,
 * so two worlds can be compared at once after a reload or a replay. Two random streams matter
 * here: the seeded one that shapes the rules and travels with the save, and a cosmetic one that
 * must leave no trace in the fingerprint.
 */
#include "support/worlds/new_world.h"

#include <gmock/gmock.h>

#include <set>
#include <unordered_set>

#include "base/ranges.h"
#include "config/tables/tb_family_spawn_point.h"
#include "config/tables/tb_role_gen_origin.h"
#include "core/global_defines.h"
#include "core/misc_utils.h"
#include "core/random/game_rng.h"
#include "core/turn/game_turn_manager.h"
#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/branches/family_faction_member_helper.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/buildings/kinds/build_industry_node.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/items/item_manager.h"
#include "gameplay/map/grid/grid_pos.h"
#include "gameplay/map/grid/hex_metrics.h"
#include "gameplay/map/tile_map_controller.h"
#include "gameplay/roles/role_basic.h"
#include "gameplay/roles/role_manager.h"
#include "messages/save/main.h"
#include "persistence/save_manager.h"
#include "support/recorders/notify_recorder.h"

namespace qelmara {
namespace {

using testing::ElementsAre;

constexpr int kStartCount = 8;
constexpr int kOriginCount = 3;
constexpr int kSlot = 1;

// Holds for any world at any year. Clans without an estate and destroyed clans are passed over,
// since they need not have a centre or land.
void ExpectLandAndBuildingsAgree() {
  std::unordered_set<Cell> owned;
  for (const Family* clan : FamilyManager::Instance().GetFamilies()) {
    if (!clan->HasEstate() || clan->IsDestroyed()) continue;
    SCOPED_TRACE(clan->fullName());
    EXPECT_TRUE(clan->ExistPos(clan->centerPos()));
    for (const Cell cell : clan->posList()) {
      // The set spans all the clans, so a failed insert means that a cell is listed twice, by two
      // clans or by one.
      EXPECT_TRUE(owned.insert(cell).second) << "two owners of " << cell.x << "," << cell.y;
      EXPECT_FALSE(TileMapController::IsOutOfBounds(cell));
    }
    for (const BuildUnitId unitId : clan->buildList()) {
      const BuildBasic* building = BuildManager::Instance().GetBuild(unitId);
      // A fatal check leaves only this helper; the calling test goes on with its next step.
      ASSERT_NE(building, nullptr);
      EXPECT_EQ(building->familyId(), clan->familyId());
      EXPECT_TRUE(clan->ExistPos(building->pos()));
    }
  }
}

void ExpectPeopleAndClansAgree() {
  const RoleManager& roles = RoleManager::Instance();
  for (const Family* clan : FamilyManager::Instance().GetNpcFamilies()) {
    EXPECT_TRUE(clan->IsCurrentAliveMember(clan->leaderId())) << clan->fullName();
  }
  for (const RoleBasic* person : roles.GetAliveRoles()) {
    SCOPED_TRACE(testing::Message() << "person " << person->id());
    EXPECT_FALSE(person->name().empty());
    EXPECT_NE(person->avatar(), nullptr);
    // Works in both directions: members of the player's clan must have a faction, and everyone
    // else must have none.
    EXPECT_EQ(person->factionId() != 0, FamilyFactionHelper::IsPlayerFamilyId(person->familyId()));
    if (person->familyId() != 0) {
      ASSERT_NE(person->family(), nullptr);
      EXPECT_TRUE(Contains(person->family()->roleList(), person->id()));
    }
    // Only a living spouse has to point back. A widowed person may still carry the id of the dead
    // one, and the lookup then gives null.
    if (const RoleBasic* spouse = roles.GetAliveRole(person->curMarryId())) {
      EXPECT_EQ(spouse->curMarryId(), person->id());
    }
    for (const RoleId parentId : {person->fatherId(), person->motherId()}) {
      // Parents may be dead but still on record, so the lookup is not limited to the living. A
      // parent with no record is skipped.
      if (const RoleBasic* parent = roles.GetRole(parentId)) {
        EXPECT_TRUE(Contains(parent->sonIdList(), person->id()));
      }
    }
  }
}

// The people, the clans, the buildings, the goods and the random stream, as bytes.
std::string Fingerprint() {
  msg::GameMainData root;
  RoleManager::Instance().Save(root);
  FamilyManager::Instance().Save(root);
  BuildManager::Instance().Save(root);
  ItemManager::Instance().Save(root);
  // Two worlds can look alike today and part tomorrow if their streams differ, so the state is
  // compared as well.
  root.mutable_rng_module()->set_state(GameRng::Capture().state);
  return root.SerializeAsString();
}

// The cosmetic draws, which no save keeps, stand elsewhere, as in another process: the sex and the face of each
// newborn must not follow them.
std::string FingerprintOfNextYear(std::uint64_t cosmeticSeed) {
  // Seeds first, then plays a year. The live world moves on, so a caller who needs the present
  // state must take its fingerprint beforehand.
  MiscUtils::SeedRandom(cosmeticSeed);
  PassYears(1);
  return Fingerprint();
}

class EveryStart : public testing::TestWithParam<int> {};

TEST_P(EveryStart, GivesEachOriginAWorldThatLastsTenYearsAndReloads) {
  const NotifyRecorder screen;
  for (int origin = 1; origin <= kOriginCount; ++origin) {
    SCOPED_TRACE(testing::Message() << "origin " << origin);
    const int start = GetParam();
    // Gives each pair its own seed, for instance 302 for start 3 with origin 2. The founder is
    // male at even starts and female at odd ones.
    const Family& clan = StartNewWorld(
        {.seed = 100 * start + origin, .start = start, .origin = origin, .talent = origin, .male = start % 2 == 0});

    // The start is a position in the spawn table counted from 0, and a new clan owns nothing but
    // its centre cell.
    EXPECT_THAT(clan.posList(), ElementsAre(ToCell(Table<cfg::TbFamilySpawnPoint>().DataList()[start].CenterPos)));
    EXPECT_GE(CountOf(clan.GetNeighbors()), 3) << "the player needs room to grow";
    EXPECT_EQ(ItemManager::Instance().GetCount(GlobalDefines::item_铜币_ID),
              Table<cfg::TbRoleGenOrigin>().GetOrDefault(origin)->AddMoney);
    ExpectLandAndBuildingsAgree();
    ExpectPeopleAndClansAgree();

    PassYears(10);
    EXPECT_EQ(CurrentTurn(), 11);
    ExpectLandAndBuildingsAgree();
    ExpectPeopleAndClansAgree();

    ASSERT_TRUE(SaveManager::Instance().SaveGame(kSlot, false));
    // The order matters: fingerprint the saved state, play a year on, then load and expect the
    // first fingerprint again. Playing the same year from the load must give the same bytes,
    // although the cosmetic seed is now 2 instead of 1.
    const std::string saved = Fingerprint();
    const std::string yearAfter = FingerprintOfNextYear(1);
    ASSERT_TRUE(SaveManager::Instance().LoadGame(kSlot));
    EXPECT_TRUE(Fingerprint() == saved) << "the load changed the world";
    EXPECT_TRUE(FingerprintOfNextYear(2) == yearAfter) << "the loaded world went another way";
  }
}

// The range leaves out its end, so the starts are 0 to 7. With three origins each, that makes 24
// worlds.
INSTANTIATE_TEST_SUITE_P(NewWorld, EveryStart, testing::Range(0, kStartCount));

TEST(NewWorld, StaysConsistentLongAfterAChildlessFounder) {
  const NotifyRecorder screen;
  StartNewWorld();
  // A century outlasts the founder, who has no heir, so the clan can no longer be played. The rest
  // of the world must still hold together.
  PassYears(100);
  EXPECT_FALSE(FamilyManager::Instance().IsMyFamilyPlayable());
  ExpectLandAndBuildingsAgree();
  ExpectPeopleAndClansAgree();
}

TEST(NewWorld, TheProtagonistLeadsTheMainHouseAlone) {
  const Family& clan = StartNewWorld({.male = false});
  RoleBasic* founder = RoleManager::Instance().GetMyRole();
  ASSERT_NE(founder, nullptr);
  EXPECT_EQ(founder->id(), 1);
  EXPECT_EQ(founder->fullName(), "沈清和");
  EXPECT_EQ(founder->yearAge(), 16);
  EXPECT_FALSE(founder->isMale());
  EXPECT_TRUE(founder->HasTrait(GlobalDefines::特质_喜爱稻谷));
  EXPECT_TRUE(FamilyFactionHelper::IsMainHouseMember(founder));
  EXPECT_THAT(FamilyFactionMemberHelper::GetKeyRoles(clan.officialGenealogyId()), ElementsAre(founder));
  EXPECT_GT(RoleManager::Instance().ap(), 0);
  EXPECT_FALSE(clan.unlockBuildIndustryNodeIdList().empty());
}

TEST(NewWorld, RivalsDifferInNameAndLookAndSpaceTheirNodes) {
  StartNewWorld();
  const auto& clans = FamilyManager::Instance().GetFamilies();
  ASSERT_EQ(clans.size(), Table<cfg::TbFamilySpawnPoint>().DataList().size());
  std::set<std::string> surnames;
  std::set<int> colors;
  std::set<int> avatars;
  std::vector<int> greatRanks;
  for (const Family* clan : clans) {
    EXPECT_TRUE(surnames.insert(clan->name()).second);
    EXPECT_TRUE(colors.insert(clan->borderColorIndex()).second);
    // The player's clan is left out of the checks on avatars, industry nodes and rank, which
    // concern rivals only.
    if (clan->IsPlayer()) continue;
    EXPECT_TRUE(avatars.insert(clan->initialAvatarIndex()).second);
    EXPECT_FALSE(clan->GetIndustryNodeBuildList().empty()) << clan->fullName();
    if (clan->level() > 4) greatRanks.push_back(clan->level());
  }
  EXPECT_THAT(greatRanks, testing::UnorderedElementsAre(7, 7, 6, 6, 5, 5, 5));

  for (const BuildIndustryNode* node : BuildManager::Instance().GetIndustryNodeBuildList()) {
    // No node may touch another, so none of the neighbouring cells may hold one.
    for (const Cell cell : HexMetrics::GetNeighbors(node->pos())) {
      EXPECT_EQ(BuildManager::Instance().GetIndustryNodeBuild(cell), nullptr);
    }
  }
}

TEST(NewWorld, ASeedGivesTheSameWorldWhateverWasPlayedOrDrawnBefore) {
  const auto play = [](int seed, std::uint64_t cosmeticSeed) {
    StartNewWorld({.seed = seed, .cosmeticSeed = cosmeticSeed});
    // Reseeds after the start, so the cosmetic draws differ both while the world is made and while
    // it is played.
    MiscUtils::SeedRandom(cosmeticSeed + 1);
    PassYears(3);
    return Fingerprint();
  };
  const std::string first = play(7, 1);
  // The world of seed 8 is played between the two runs of seed 7, so anything it left behind in
  // the managers would show up in the last comparison.
  EXPECT_TRUE(play(8, 1) != first);
  EXPECT_TRUE(play(7, 2) == first);
}

}  // namespace
}  // namespace qelmara
