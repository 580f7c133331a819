/*
 * Filters a copy of the manager's family list, so erasing from it leaves the registry alone.
 */
#include "gameplay/families/queries/family_list_query.h"

#include "gameplay/families/family_manager.h"

namespace qelmara {
namespace {

// Unset passes both states, while a set false demands false.
bool Passes(std::optional<bool> wanted, bool actual) { return !wanted || *wanted == actual; }

}  // namespace

std::vector<Family*> FamilyListQuery::Find(const FamilyListQueryParam& param) {
  std::vector<Family*> found = FamilyManager::Instance().GetFamilies();
  std::erase_if(found, [&](const Family* family) { return !Match(family, param); });
  return found;
}

bool FamilyListQuery::Match(const Family* family, const FamilyListQueryParam& param) {
  // The null test guards the rest. By default isDestroyed is a set false, so destroyed families
  // are left out unless the caller resets it.
  return family != nullptr && Passes(param.isDestroyed, family->IsDestroyed()) &&
         Passes(param.isNpcEstate, family->IsNpcEstate()) && Passes(param.isPlayer, family->IsPlayer()) &&
         (!param.requireHasEstate || family->HasEstate()) &&
         (!param.levelGreaterThan || family->level() > *param.levelGreaterThan) &&
         !param.excludedFamilyIds.contains(family->familyId());
}

}  // namespace qelmara
