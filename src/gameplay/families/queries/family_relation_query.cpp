/*
 * Turns the wanted neighbour flags into a single query on the family manager and hands its answer
 * back unaltered.
 */
#include "gameplay/families/queries/family_relation_query.h"

#include "gameplay/families/family_manager.h"

namespace qelmara {

std::vector<FamilyId> FamilyRelationQuery::Find(FamilyId anchorFamilyId, RelatedFamilyKind kinds) {
  // With kinds = 1, testing flag 2 gives 1 | 2 = 3, which differs from 1, so it is not wanted.
  const auto wants = [kinds](RelatedFamilyKind kind) { return (kinds | kind) == kinds; };
  const bool geometric = wants(RelatedFamilyKind::几何相邻);
  const bool land = wants(RelatedFamilyKind::土地相邻);

  const FamilyManager& families = FamilyManager::Instance();
  if (geometric && land) return families.GetNearbyFamilies(anchorFamilyId);
  if (geometric) return families.GetGeometricNearbyFamilies(anchorFamilyId);
  if (land) return families.GetLandNearbyFamilies(anchorFamilyId);
  return {};
}

}  // namespace qelmara
