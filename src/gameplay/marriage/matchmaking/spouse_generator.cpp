/*
 * Turns weighted templates and a partner's age into the draws for a made-up spouse, then has
 * RoleCreateGenerator build the record. The Select and Roll helpers are independent of one
 * another; the caller gathers their results in a Draft and passes it to Generate.
 */
#include "gameplay/marriage/matchmaking/spouse_generator.h"

#include <algorithm>

#include "config/enums/gender_type.h"
#include "config/tables/tb_matchmaking_template.h"
#include "core/global_defines.h"
#include "core/random/game_rng.h"
#include "core/random/pick_weighted.h"
#include "gameplay/lineage/generation/role_create_generator.h"
#include "gameplay/lineage/generation/role_generate_context.h"

namespace qelmara {
namespace {

constexpr int kPlainPropertyTemplateId = 1;
constexpr int kMaxAgeGap = 3;

}  // namespace

const cfg::MatchmakingTemplate* SpouseGenerator::SelectTemplateByWeight() {
  const auto& rows = Table<cfg::TbMatchmakingTemplate>().DataList();
  if (rows.empty()) return nullptr;
  const auto* picked = PickWeighted(rows, [](const cfg::MatchmakingTemplate& row) { return row.Weight; });
  // Falls back on the first row when the weighted pick yields nothing, so a table with rows never
  // gives null.
  return picked != nullptr ? picked : &rows.front();
}

int SpouseGenerator::RollPropertyTemplateId(const cfg::MatchmakingTemplate* recipe) {
  if (recipe == nullptr || recipe->RandomPropertyTemplateId.empty()) return kPlainPropertyTemplateId;
  return GameRng::Pick(recipe->RandomPropertyTemplateId);
}

int SpouseGenerator::RollAge(int partnerAge) {
  // A partner of 30 gives 27 to 33. Lower results are raised to ADULT_AGE_YEAR, which therefore
  // comes up more often for young partners.
  return std::max(GameRng::Range(partnerAge - kMaxAgeGap, partnerAge + kMaxAgeGap), GlobalDefines::ADULT_AGE_YEAR);
}

msg::RoleInfo SpouseGenerator::Generate(const Draft& draft) {
  RoleGenerateContext context;
  context.SpecifiedGender = draft.isMale ? cfg::GenderType::Male : cfg::GenderType::Female;
  context.CustomAge = draft.age;
  context.SpecifiedInheritTraitLevel = draft.inheritTraitLevel;
  context.SpecifiedRolePropertyTemplateId = draft.propertyTemplateId;
  context.AssignDirectionTraitsOnCreate = true;
  context.CustomSurname = draft.surname;
  return RoleCreateGenerator::Generate(context);
}

}  // namespace qelmara
