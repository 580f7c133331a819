/*
 * Reads the servant count kept on the family record; nothing is stored here.
 */
#include "gameplay/families/servants/servant_manager.h"

#include "gameplay/families/family_manager.h"

namespace qelmara {

int ServantManager::GetIdleServantCount(FamilyId familyId) const {
  const Family* family = FamilyManager::Instance().GetFamily(familyId);
  // An unknown family counts as having no servants.
  return family != nullptr ? family->servantCount() : 0;
}

int ServantManager::GetIdleServantCountMyFamily() const {
  return GetIdleServantCount(FamilyManager::Instance().myFamilyId());
}

}  // namespace qelmara
