/*
 * Hands back a production record with empty maps and no household demand.
 */
#include "gameplay/buildings/family_production_collector.h"

#include "base/unbuilt.h"

namespace qelmara {

FamilyProduction FamilyProductionCollector::Collect(const Family*) {
  Unbuilt("production");
  return {};
}

}  // namespace qelmara
