/*
 * Adds up the household items that a living adult's traits ask for, as a count for each item id.
 * The commoner trait is looked for first, since it changes which kinds of trait count. The dead
 * and the not yet adult get an empty result.
 */
#include "config/tables/tb_trait.h"
#include "core/global_defines.h"
#include "gameplay/roles/role_basic.h"

namespace qelmara {
namespace {

// A temperament asks for nothing, and a commoner has only plain household tastes.
bool MakesDemands(cfg::TraitType type, bool isCommoner) {
  if (isCommoner) return type == cfg::TraitType::家用特质;
  return type != cfg::TraitType::正面特质 && type != cfg::TraitType::负面特质;
}

}  // namespace

OrderedMap<int, int> RoleBasic::GetHouseholdDemandRaw() const {
  OrderedMap<int, int> demand;
  if (isDead() || !isAdult()) return demand;

  const bool isCommoner = HasTrait(GlobalDefines::特质_布衣出身);
  for (const int traitId : traitIdList()) {
    const auto* trait = Table<cfg::TbTrait>().GetOrDefault(traitId);
    if (trait == nullptr || !MakesDemands(trait->TraitType, isCommoner)) continue;
    for (const auto& [itemId, count] : trait->HouseholdItems) {
      // Traits that want the same item add up: 2 and 3 make 5. The test comes before
      // demand[itemId], because the lookup alone would create an entry of 0.
      if (count >= 1) demand[itemId] += count;
    }
  }
  return demand;
}

}  // namespace qelmara
