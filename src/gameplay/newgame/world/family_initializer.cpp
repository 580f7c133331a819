/*
 * Founds the player's clan and then one rival for each spawn plan, on land that a single
 * EstateLayout hands out. Initialize first looks up the protagonist, whose role and genealogy must
 * already exist, and prepares the plans and bloodlines; ClanFounder then writes clans, roles and
 * genealogies under the save root. The founder remembers which colours, portraits and surnames are
 * used up, so all clans have to come from the same one, the player's first.
 */
#include "gameplay/newgame/world/family_initializer.h"

#include <set>

#include "base/diagnostics/errors.h"
#include "base/diagnostics/log.h"
#include "base/ranges.h"
#include "base/rounding.h"
#include "config/tables/tb_building_industry_node_main.h"
#include "config/tables/tb_family_avatar.h"
#include "config/tables/tb_family_border_color.h"
#include "config/tables/tb_family_level.h"
#include "config/tables/tb_family_spawn_point.h"
#include "config/tables/tb_family_tradition.h"
#include "core/global_defines.h"
#include "core/random/game_rng.h"
#include "gameplay/families/family_factory.h"
#include "gameplay/lineage/genealogy_archive_utils.h"
#include "gameplay/lineage/genealogy_book.h"
#include "gameplay/lineage/generation/family_trees/family_tree_gen_profile.h"
#include "gameplay/lineage/generation/family_trees/family_tree_generator.h"
#include "gameplay/lineage/names/chinese_name_generator.h"
#include "gameplay/lineage/names/genealogy_generation_name.h"
#include "gameplay/markets/refugees/refugee_household_archive_helper.h"
#include "gameplay/markets/trade/trade_component.h"
#include "gameplay/newgame/world/estate_layout.h"
#include "gameplay/newgame/world/npc_spawn_planner.h"
#include "messages/family.h"
#include "messages/role.h"
#include "messages/save/main.h"
#include "persistence/new_save_data.h"

namespace qelmara {
namespace {

constexpr int kMaxSurnameDraws = 1001;
constexpr int kRefugeeHouseholdsPerClan = 3;

const std::vector<cfg::FamilySpawnPoint>& SpawnPoints() { return Table<cfg::TbFamilySpawnPoint>().DataList(); }

// The index may come straight from the player's choices, so it is checked before use: with 8
// points, 0 to 7 pass, while -1 and 8 throw.
Cell SpawnCell(int index) {
  if (index < 0 || index >= CountOf(SpawnPoints())) throw ArgumentError("selectSpawnIndex");
  const auto& center = SpawnPoints()[index].CenterPos;
  return {center.X, center.Y};
}

// Every point gets a clan.
std::vector<Cell> AllSpawnCells() {
  std::vector<Cell> cells;
  for (int index = 0; index < CountOf(SpawnPoints()); ++index) cells.push_back(SpawnCell(index));
  return cells;
}

template <typename Tb>
std::vector<int> IdsOf() {
  std::vector<int> ids;
  for (const auto& row : Table<Tb>().DataList()) ids.push_back(row.Id);
  return ids;
}

// Removing the id is what keeps a colour or portrait from being given out twice. An empty list
// throws, so the tables need at least one colour for each clan and one portrait for each rival.
int TakeAt(std::vector<int>& ids, int position) {
  if (ids.empty()) throw InvalidDataError("[FamilyInitializer] 边界颜色或家族头像不足。");
  const int id = ids[position];
  ids.erase(ids.begin() + position);
  return id;
}

int PickRandom(std::vector<int>& ids) { return TakeAt(ids, GameRng::RangeExclusive(0, CountOf(ids))); }

// An empty table gives 0 instead of a failed draw.
int DrawTradition() {
  const auto& traditions = Table<cfg::TbFamilyTradition>().DataList();
  return traditions.empty() ? 0 : traditions[GameRng::RangeExclusive(0, CountOf(traditions))].Id;
}

std::vector<int> BasicNodeIds() {
  return Filter(TradeComponent::CollectAllIndustryNodeIds(), [](int nodeId) {
    return Table<cfg::TbBuildingIndustryNodeMain>().GetOrDefault(nodeId)->NodeType == cfg::IndustryNodeType::基础产业;
  });
}

// Ids already in the list are skipped, so a repeated id does not raise an industry's chance in
// DrawNodes.
void UnlockNodes(msg::EstateAssets& estate, const std::vector<int>& nodeIds) {
  for (const int nodeId : nodeIds) {
    if (!Contains(estate.unlocked_industry_node_ids(), nodeId)) estate.add_unlocked_industry_node_ids(nodeId);
  }
}

// The same industry may come up twice.
std::vector<int> DrawNodes(const msg::EstateAssets& estate) {
  // The rank comes from AddClan and the pool from UnlockNodes, so both must have run. A rank
  // without a row, or an empty pool, gives no industries. With a count of 2 and a pool of 5 and 8,
  // the picks may be 8 and 8.
  const auto* level = Table<cfg::TbFamilyLevel>().GetOrDefault(estate.family_level_id());
  const auto& pool = estate.unlocked_industry_node_ids();
  std::vector<int> picks;
  if (level == nullptr || pool.empty()) return picks;
  for (int i = 0; i < level->BasicIndustryCount; ++i) picks.push_back(pool[GameRng::RangeExclusive(0, pool.size())]);
  return picks;
}

void ApplyPlayerGenerationNames(msg::GenealogyInfo& record, const NewSaveData& choices) {
  GenealogyBook book(&record);
  // A list of the wrong length is treated like a refusal: generation names are switched off, not
  // filled up or cut.
  if (choices.generationNamesEnabled && CountOf(choices.generationChars) == GenealogyGenerationName::BatchSize) {
    GenealogyGenerationName::SetInitialBatch(&book, choices.generationChars);
  } else {
    GenealogyGenerationName::SetEnabled(&book, false);
  }
}

const msg::RoleInfo& FindProtagonist(const msg::GameMainData& root, RoleId id) {
  // A missing role module still ends in the throw below, because its role list reads as empty.
  if (!root.has_role_module()) LogError("[FamilyInitializer] RoleModule 未初始化，无法生成 NPC 族员。");
  const auto* role = FindIf(root.role_module().role_list(), [&](const msg::RoleInfo& info) { return info.id() == id; });
  if (role == nullptr || role->identity().genealogy_id() <= 0) {
    throw InvalidOperationError("[FamilyInitializer] 玩家角色及其官方谱必须先初始化。");
  }
  return *role;
}

// Founds the clans of one world, keeping their land, surnames, colours and portraits apart. The order of the draws
// decides which world a seed gives.
class ClanFounder {
 public:
  explicit ClanFounder(msg::GameMainData& root)
      : root_(root),
        books_(GenealogyArchiveUtils::EnsureModule(root)),
        layout_(*root.mutable_build_module(), AllSpawnCells()) {
    root.mutable_family_module()->set_player_family_id(PLAYER_FAMILY_ID);
    // The next id starts at the player's own, so the first clan founded gets PLAYER_FAMILY_ID and
    // the rivals get the ids after it.
    root.mutable_family_module()->set_next_id(PLAYER_FAMILY_ID);
  }

  // The player starts with the centre plot and the mansion alone; unlike a rival, this clan gets
  // no further land or industry here.
  void FoundPlayerClan(const msg::RoleInfo& protagonist, const NewSaveData& choices) {
    const int bookId = protagonist.identity().genealogy_id();
    // The choice is an index into the full list in table order, so it must be used before a
    // rival's draw removes an entry. An index out of range moves to the nearest end: with 12
    // colours, 20 gives entry 11.
    const int colorId = TakeAt(colorIds_, Clamp(choices.selectBorderColorIndex, 0, CountOf(colorIds_) - 1));
    msg::FamilyInfo& clan = AddClan(msg::FamilyKind::FAMILY_KIND_PLAYER, choices.familyName,
                                    SpawnCell(choices.selectSpawnIndex), GlobalDefines::TIER_布衣, colorId);
    clan.set_official_genealogy_id(bookId);
    clan.set_leader_id(protagonist.id());
    clan.add_member_ids(protagonist.id());

    msg::EstateAssets& estate = *clan.mutable_landed()->mutable_estate();
    estate.add_factions()->set_faction_id(bookId);
    UnlockNodes(estate, BasicNodeIds());
    ApplyPlayerGenerationNames(*GenealogyArchiveUtils::Upsert(books_, bookId, protagonist.id(), choices.familyName),
                               choices);
  }

  void FoundRivalClan(const NpcSpawnPlan& plan, int bloodlineId) {
    const Cell center = SpawnCell(plan.spawnIndex);
    const int rank = plan.influenceTier;
    // Surname, colour and portrait are drawn before AddClan draws the tradition. Moving one of
    // these draws can change the world that a seed gives.
    const std::string surname = GenerateUniqueSurname();
    const int colorId = PickRandom(colorIds_);
    const int avatarId = PickRandom(avatarIds_);
    msg::FamilyInfo& clan = AddClan(msg::FamilyKind::FAMILY_KIND_NPC_ESTATE, surname, center, rank, colorId);
    msg::LandedFamilyProfile& landed = *clan.mutable_landed();
    *landed.mutable_npc() = FamilyFactory::CreateDefaultNpcFamilyInfo();
    landed.mutable_npc()->set_initial_avatar_index(avatarId);

    // Land comes first: the mansion has reserved the centre, so without further plots no node
    // would find a free cell. The nodes are unlocked next, because DrawNodes picks from them.
    layout_.ExpandInitialPlots(clan, rank);
    UnlockNodes(*landed.mutable_estate(), TradeComponent::GetNpcIndustryNodePool(center));
    layout_.PlaceInitialIndustryBuildings(clan, DrawNodes(landed.estate()));
    Populate(clan, rank, bloodlineId);
  }

 private:
  // Draws the clan's tradition.
  msg::FamilyInfo& AddClan(msg::FamilyKind kind, const std::string& surname, Cell center, int rank, int colorId) {
    msg::FamilyModule& families = *root_.mutable_family_module();
    msg::FamilyInfo& clan = *families.add_families();
    clan.set_id(families.next_id());
    families.set_next_id(clan.id() + 1);
    clan.set_kind(kind);
    clan.set_surname(surname);
    // The player's surname goes in as well, so GenerateUniqueSurname steers rivals away from it
    // too.
    usedSurnames_.insert(surname);

    msg::LandedFamilyProfile& landed = *clan.mutable_landed();
    landed.set_tradition_id(DrawTradition());
    landed.mutable_estate()->set_family_level_id(rank);
    landed.mutable_estate()->set_border_color_index(colorId);
    layout_.PlaceMansion(clan, center, rank);
    return clan;
  }

  // Stops after 1001 draws in all and then returns the last surname even if it is taken, so a
  // short supply of names cannot hang the start of a game. The surname only counts as used once
  // AddClan has recorded it.
  std::string GenerateUniqueSurname() const {
    std::string surname = ChineseNameGenerator::GenerateSurname();
    for (int draws = 1; draws < kMaxSurnameDraws && usedSurnames_.contains(surname); ++draws) {
      surname = ChineseNameGenerator::GenerateSurname();
    }
    return surname;
  }

  void Populate(msg::FamilyInfo& clan, int rank, int bloodlineId) {
    msg::RoleModule& roles = *root_.mutable_role_module();
    // The family tree and the refugee households each get a generator of their own, derived from
    // separate channels and the clan's id.
    RngScope treeRng = GameRng::Derive(RngChannel::族谱, clan.id(), rank);
    FamilyTreeGenerator::Generate(roles, clan, books_, FamilyTreeGenProfile::ForInfluenceTier(rank), treeRng,
                                  bloodlineId);
    RngScope servantRng = GameRng::Derive(RngChannel::开局NPC流民户, clan.id(), kRefugeeHouseholdsPerClan);
    RefugeeHouseholdArchiveHelper::AppendHouseholds(roles, clan, books_, kRefugeeHouseholdsPerClan, servantRng);
  }

  msg::GameMainData& root_;
  msg::GenealogyModule& books_;
  // Holds a reference into the save root, as do root_ and books_, so the founder must not outlive
  // the root.
  EstateLayout layout_;
  std::vector<int> colorIds_ = IdsOf<cfg::TbFamilyBorderColor>();
  std::vector<int> avatarIds_ = IdsOf<cfg::TbFamilyAvatar>();
  std::set<std::string> usedSurnames_;
};

}  // namespace

void FamilyInitializer::Initialize(msg::GameMainData& root, NewSaveData& choices) const {
  const msg::RoleInfo& protagonist = FindProtagonist(root, choices.mainRoleIdContext);
  // A bad spawn index throws here, before any clan has been written.
  const Cell playerCell = SpawnCell(choices.selectSpawnIndex);
  const std::vector<NpcSpawnPlan> plans = BuildNpcSpawnPlans(SpawnPoints(), choices.selectSpawnIndex);
  RngScope bloodlineRng = GameRng::Derive(RngChannel::开局血脉, choices.selectSpawnIndex);
  const OrderedMap<int, int> bloodlines =
      RoleBloodlineWorldAssignUtils::BuildNpcSignatureAssignments(plans, SpawnPoints(), playerCell, bloodlineRng);

  ClanFounder founder(root);
  founder.FoundPlayerClan(protagonist, choices);
  for (const NpcSpawnPlan& plan : plans) {
    const auto bloodline = bloodlines.find(plan.spawnIndex);
    // A plan without an entry in the map is founded with bloodline 0.
    founder.FoundRivalClan(plan, bloodline != bloodlines.end() ? bloodline->second : 0);
  }
}

}  // namespace qelmara
