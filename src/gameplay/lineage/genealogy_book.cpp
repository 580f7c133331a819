#include "gameplay/lineage/genealogy_book.h"

#include "base/unbuilt.h"

namespace qelmara {

int GenealogyBook::id() const {
  Unbuilt("genealogy books");
  return 0;
}

RoleId GenealogyBook::rootRoleId() const {
  Unbuilt("genealogy books");
  return 0;
}

void GenealogyBook::SetRootRoleId(RoleId) { Unbuilt("genealogy books"); }

std::string GenealogyBook::surname() const {
  Unbuilt("genealogy books");
  return {};
}

void GenealogyBook::SetSurname(const std::string&) { Unbuilt("genealogy books"); }

}  // namespace qelmara
