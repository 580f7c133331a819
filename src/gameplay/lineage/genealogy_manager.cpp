#include "gameplay/lineage/genealogy_manager.h"

#include "base/unbuilt.h"

namespace qelmara {

GenealogyBook* GenealogyManager::Get(int) const {
  Unbuilt("genealogy books");
  return nullptr;
}

GenealogyBook* GenealogyManager::EnsurePersonalGenealogy(RoleBasic*) {
  Unbuilt("genealogy books");
  return nullptr;
}

GenealogyBook* GenealogyManager::Create(RoleId, const std::string&) {
  Unbuilt("genealogy books");
  return nullptr;
}

bool GenealogyManager::HasLivingFamily(int) const {
  Unbuilt("genealogy books");
  return false;
}

}  // namespace qelmara
