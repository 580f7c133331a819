/*
 * Draws one birth category row at random by its Weight; when the weighted pick yields nothing, the
 * first row stands in, so a filled table gives a result.
 */
#include "gameplay/lineage/yearly/birth/birth_category_utils.h"

#include "config/tables/tb_birth_category.h"
#include "core/random/pick_weighted.h"

namespace qelmara {

const cfg::BirthCategory* BirthCategoryUtils::RollBirthCategory() {
  const auto& rows = Table<cfg::TbBirthCategory>().DataList();
  if (rows.empty()) return nullptr;
  const cfg::BirthCategory* picked = PickWeighted(rows, [](const cfg::BirthCategory& row) { return row.Weight; });
  return picked != nullptr ? picked : &rows.front();
}

}  // namespace qelmara
