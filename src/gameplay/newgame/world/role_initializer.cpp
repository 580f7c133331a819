/*
 * Builds the protagonist's record and ties it to the player's family and a new genealogy book. The
 * chosen start, origin and talent are gathered into bonuses and summed into one set of six arts,
 * which goes to the generator. Initialize then adds the identity and leaves the role's id in the
 * choices.
 */
#include "gameplay/newgame/world/role_initializer.h"

#include <fmt/format.h>

#include "base/diagnostics/errors.h"
#include "base/ranges.h"
#include "config/tables/tb_family_spawn_point.h"
#include "config/tables/tb_role_gen_attr.h"
#include "config/tables/tb_role_gen_origin.h"
#include "core/global_defines.h"
#include "gameplay/lineage/genealogy_archive_utils.h"
#include "gameplay/lineage/generation/npc/npc_direction_trait_utils.h"
#include "gameplay/lineage/generation/role_create_generator.h"
#include "gameplay/lineage/generation/role_generate_context.h"
#include "gameplay/roles/records/role_info_extensions.h"
#include "messages/genealogy.h"
#include "messages/save/main.h"
#include "persistence/new_save_data.h"

namespace qelmara {
namespace {

// Looks up a row that the player chose by id. An unknown id throws, with the kind and the id in
// the message, so a bad choice stops the new world instead of losing its bonus.
template <typename Tb>
const cfg::AttrValues& BonusOfRow(int id, std::string_view what) {
  const auto* row = Table<Tb>().GetOrDefault(id);
  if (row == nullptr) throw InvalidDataError(fmt::format("[RoleInitializer] {} {} 不存在。", what, id));
  return row->AddAttrValues;
}

// What the start, the origin and the talent each add, for those that were chosen.
std::vector<cfg::AttrValues> CollectBonuses(const NewSaveData& choices) {
  std::vector<cfg::AttrValues> bonuses;
  const auto& starts = Table<cfg::TbFamilySpawnPoint>().DataList();
  // The start is a position in the list, so 0 is a real choice. The origin and the talent are row
  // ids, where 0 or less means none was chosen.
  if (choices.selectSpawnIndex >= 0 && choices.selectSpawnIndex < CountOf(starts)) {
    bonuses.push_back(starts[choices.selectSpawnIndex].AddAttrValues);
  }
  if (choices.selectOriginIndex > 0)
    bonuses.push_back(BonusOfRow<cfg::TbRoleGenOrigin>(choices.selectOriginIndex, "出身"));
  if (choices.selectAttrIndex > 0) bonuses.push_back(BonusOfRow<cfg::TbRoleGenAttr>(choices.selectAttrIndex, "天赋"));
  return bonuses;
}

// Adds the bonuses up art by art: Rites of 2 and 3 give 5. With no bonus the result is empty
// rather than six zeros, so CustomProperty stays unset.
std::optional<msg::SixArtsValues> MergeAddAttrValues(const std::vector<cfg::AttrValues>& bonuses) {
  if (bonuses.empty()) return std::nullopt;
  msg::SixArtsValues arts;
  for (const cfg::AttrValues& bonus : bonuses) {
    arts.set_rites(arts.rites() + bonus.Rites);
    arts.set_art(arts.art() + bonus.Art);
    arts.set_archery(arts.archery() + bonus.Archery);
    arts.set_charioteering(arts.charioteering() + bonus.Charioteering);
    arts.set_calligraphy(arts.calligraphy() + bonus.Calligraphy);
    arts.set_math(arts.math() + bonus.Math);
  }
  return arts;
}

// Fixes the age, avatar, lifespan type and household trait through the context, and leaves the
// rest to the generator. The starter education needs the finished record, so it comes after
// Generate.
msg::RoleInfo MakeProtagonist(RoleId id, const NewSaveData& choices) {
  RoleGenerateContext context;
  context.CustomAge = GlobalDefines::ADULT_AGE_YEAR;
  context.CustomAvatar = choices.avatarComponent;
  context.SpecifiedLifespanType = cfg::LifespanType::正常;
  context.SpecifiedHouseholdTraitId = GlobalDefines::特质_喜爱稻谷;
  context.CustomProperty = MergeAddAttrValues(CollectBonuses(choices));

  msg::RoleInfo protagonist = RoleCreateGenerator::Generate(id, context);
  NpcDirectionTraitUtils::AssignProtagonistStarterEducation(protagonist);
  return protagonist;
}

}  // namespace

void RoleInitializer::Initialize(msg::GameMainData& root, NewSaveData& choices) const {
  msg::RoleModule& roles = *root.mutable_role_module();
  // The counter is raised before it is used, so it holds the last id given out: from 0, the
  // protagonist gets 1 and the counter stays at 1.
  roles.set_next_id(roles.next_id() + 1);
  msg::RoleInfo& protagonist = *roles.add_role_list();
  // This replaces the whole record, so the identity can only be filled in afterwards.
  protagonist = MakeProtagonist(roles.next_id(), choices);

  msg::GenealogyModule& books = GenealogyArchiveUtils::EnsureModule(root);
  // The book is created under the protagonist's id, and its own id then serves as both genealogy
  // and faction below.
  const int bookId = GenealogyArchiveUtils::Create(books, protagonist.id(), choices.familyName).id();
  msg::RoleIdentity& identity = RoleInfoExtensions::EnsureIdentity(protagonist);
  identity.set_family_id(PLAYER_FAMILY_ID);
  identity.set_genealogy_legitimacy(msg::GenealogyLegitimacy::GENEALOGY_LEGITIMACY_LEGITIMATE);
  identity.set_genealogy_id(bookId);
  identity.set_faction_id(bookId);
  identity.set_name(choices.playerName);
  identity.set_surname(choices.familyName);
  choices.mainRoleIdContext = protagonist.id();
}

}  // namespace qelmara
