#include "gameplay/branches/family_faction_helper.h"

#include "base/unbuilt.h"

namespace qelmara {

bool FamilyFactionHelper::IsServantHouseMember(const RoleBasic*) {
  Unbuilt("branches");
  return false;
}

void FamilyFactionHelper::MigrateOrEnsurePlayerFactions() { Unbuilt("branches"); }

void FamilyFactionHelper::CleanupEmptyExternalFactions() { Unbuilt("branches"); }

void FamilyFactionHelper::OnPlayerLeaderChanged(const RoleBasic*) { Unbuilt("branches"); }

void FamilyFactionHelper::OnFamilyChanged(RoleBasic*, FamilyId, FamilyId) { Unbuilt("branches"); }

void FamilyFactionHelper::OnGenealogyChanged(RoleBasic*) { Unbuilt("branches"); }

void FamilyFactionHelper::OnRoleDied(RoleBasic*) { Unbuilt("branches"); }

bool FamilyFactionHelper::IsMainHouseMember(const RoleBasic*) {
  Unbuilt("branches");
  return false;
}

}  // namespace qelmara
