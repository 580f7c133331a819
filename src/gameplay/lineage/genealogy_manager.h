#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/ordered.h"
#include "core/hooks.h"
#include "core/singleton.h"
#include "gameplay/lineage/genealogy_book.h"

namespace qelmara {

class RoleBasic;

// The registry of genealogy books. Id 0 means no book, and books are never deleted.
class GenealogyManager : public Singleton<GenealogyManager>, public ISave {
 public:
  void Load(msg::GameMainData& data) override;
  void Save(msg::GameMainData& data) override;

  GenealogyBook* Get(int genealogyId) const;
  bool HasLivingFamily(int genealogyId) const;

  int GetNextId();
  void EnsureNextIdAtLeast(int minExclusive);
  // Replaces any book of that id. Null for an id below 1.
  GenealogyBook* Register(int id, RoleId rootRoleId, const std::string& surname);
  GenealogyBook* Create(RoleId rootRoleId, const std::string& surname);
  // The person's book, founding one if there is none.
  GenealogyBook* EnsurePersonalGenealogy(RoleBasic* role);

 private:
  GenealogyBook* Store(msg::GenealogyInfo info);
  GenealogyBook* Store(std::unique_ptr<msg::GenealogyInfo> info);

  int nextId_ = 0;  // The highest id so far.
  OrderedMap<int, std::unique_ptr<GenealogyBook>> map_;
};

}  // namespace qelmara
