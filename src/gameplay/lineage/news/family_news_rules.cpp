/*
 * Compares family ids first, so the servant-house lookup runs only for roles that already carry
 * the player's own family id.
 */
#include "gameplay/lineage/news/family_news_rules.h"

#include "gameplay/branches/family_faction_helper.h"
#include "gameplay/families/family_manager.h"
#include "gameplay/roles/role_basic.h"

namespace qelmara {

bool MakesFamilyNews(const RoleBasic& role) {
  return role.familyId() == FamilyManager::Instance().myFamilyId() && !FamilyFactionHelper::IsServantHouseMember(&role);
}

}  // namespace qelmara
