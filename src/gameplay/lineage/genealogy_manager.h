#pragma once

#include "core/singleton.h"
#include "gameplay/lineage/genealogy_book.h"

namespace qelmara {

class RoleBasic;

// The registry of genealogy books.
class GenealogyManager : public Singleton<GenealogyManager> {
 public:
  GenealogyBook* Get(int genealogyId) const;
  GenealogyBook* EnsurePersonalGenealogy(RoleBasic* role);
  GenealogyBook* Create(RoleId rootRoleId, const std::string& surname);
  bool HasLivingFamily(int genealogyId) const;
};

}  // namespace qelmara
