/*
 * Makes a person's record by running a fixed row of part generators over it and then adding what
 * needs their results. The id, nominal parents and clan are written first, so every part can read
 * them. Treasure, enlightenment and direction traits follow. The overload that takes an id goes
 * through the same path and swaps the id at the end.
 */
#include "gameplay/lineage/generation/role_create_generator.h"

#include <array>

#include "config/tables/tb_item.h"
#include "core/random/game_rng.h"
#include "gameplay/lineage/generation/npc/npc_direction_trait_utils.h"
#include "gameplay/lineage/generation/role_age_generator.h"
#include "gameplay/lineage/generation/role_name_generator.h"
#include "gameplay/lineage/generation/role_property_generator.h"
#include "gameplay/lineage/generation/role_trait_generator.h"
#include "gameplay/portraits/genetics/role_gender_avatar_generator.h"
#include "gameplay/roles/records/role_info_extensions.h"
#include "gameplay/roles/role_manager.h"
#include "gameplay/roles/traits/role_temperament_utils.h"

namespace qelmara {
namespace {

const RoleGenderAvatarGenerator kSexAndFace;
const RoleNameGenerator kName;
const RolePropertyGenerator kArts;
const RoleTraitGenerator kTraits;
const RoleAgeGenerator kAge;

// The name depends on the sex, and the order of the rest fixes the order of the draws.
constexpr std::array<const IRolePartGenerator*, 5> kGenerators = {&kSexAndFace, &kName, &kArts, &kTraits, &kAge};

}  // namespace

msg::RoleInfo RoleCreateGenerator::Generate(const RoleGenerateContext& context) {
  msg::RoleInfo role;
  RoleInfoExtensions::InitializeSubMessages(role);
  role.set_id(RoleManager::Instance().GetNextId());
  // Only the nominal ties are written here. Each parent is bound separately, so one alone is
  // enough, unlike inheritance, which needs both.
  if (context.BindCustomParentsAsNominal) {
    if (context.HasFather()) role.mutable_genealogy()->set_father_id(context.CustomFather->id());
    if (context.HasMother()) role.mutable_genealogy()->set_mother_id(context.CustomMother->id());
  }
  role.mutable_identity()->set_family_id(context.CustomFamilyId);

  for (const IRolePartGenerator* generator : kGenerators) generator->Generate(role, context);

  AssignFavoriteTreasureItem(role, context);
  // The age must be final before this test, so it stands after the whole row of generators.
  if (role.vitals().year_age() >= RoleTemperamentUtils::EnlightenmentAge)
    RoleTemperamentUtils::ApplyEnlightenment(role);
  if (context.AssignDirectionTraitsOnCreate) NpcDirectionTraitUtils::AssignOnCreate(role);
  return role;
}

msg::RoleInfo RoleCreateGenerator::Generate(RoleId id, const RoleGenerateContext& context) {
  // The parts run under the registry's id, and only the id field changes afterwards.
  msg::RoleInfo role = Generate(context);
  role.set_id(id);
  return role;
}

void RoleCreateGenerator::AssignFavoriteTreasureItem(msg::RoleInfo& role, const RoleGenerateContext& context) {
  const auto& treasures = Table<cfg::TbItem>().GetDataListBytype(cfg::ItemType::珍品);
  // With no treasures in the table the field stays unset and nothing is drawn.
  if (!treasures.empty()) role.set_favorite_treasure_item_id(GameRng::OrWorld(context.Random).Pick(treasures)->Id);
}

}  // namespace qelmara
