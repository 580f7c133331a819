/*
 * Selects the registered buildings that meet every condition of one query. Find passes the
 * registry's list to Filter with Match as the test, and Match leaves the owner condition to
 * MatchOwnership. These functions keep no state between calls, so a query reads the registry and
 * the player's family id as they stand at that moment.
 */
#include "gameplay/buildings/build_list_query.h"

#include "base/ranges.h"
#include "gameplay/buildings/build_manager.h"
#include "gameplay/buildings/kinds/build_basic.h"
#include "gameplay/families/family_manager.h"

namespace qelmara {

std::vector<BuildBasic*> BuildListQuery::Find(const BuildListQueryParam& param) {
  if (param.forceEmpty) return {};
  return Filter(BuildManager::Instance().buildInfoComponent().GetBuilds(),
                [&](const BuildBasic* build) { return Match(build, param); });
}

bool BuildListQuery::Match(const BuildBasic* build, const BuildListQueryParam& param) {
  if (build == nullptr) return false;
  if (param.buildType != cfg::BuildType::None && build->buildType() != param.buildType) return false;
  if (!param.buildIds.empty() && !Contains(param.buildIds, build->buildId())) return false;
  // Unset accepts both states, while a set false keeps only buildings still under construction.
  if (param.isBuilt && build->IsConstructionComplete() != *param.isBuilt) return false;
  return MatchOwnership(*build, param) && !param.excludedBuildUnitIds.contains(build->unitId());
}

bool BuildListQuery::MatchOwnership(const BuildBasic& build, const BuildListQueryParam& param) {
  const FamilyId owner = build.familyId();
  const bool isPlayers = owner == FamilyManager::Instance().myFamilyId();
  const bool isRivals = owner > 0 && !isPlayers;
  switch (param.ownership) {
    case BuildOwnershipFilter::玩家建筑:
      return isPlayers;
    case BuildOwnershipFilter::任意NPC家族建筑:
      return isRivals;
    case BuildOwnershipFilter::指定NPC家族建筑:
      // An unset specificNpcFamilyId equals no owner, so the filter then matches nothing.
      return isRivals && owner == param.specificNpcFamilyId;
    case BuildOwnershipFilter::无主建筑:
      return owner == 0;
    default:
      return true;
  }
}

}  // namespace qelmara
