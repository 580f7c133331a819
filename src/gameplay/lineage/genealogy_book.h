#pragma once

#include <string>
#include "base/ids.h"

namespace qelmara {

// One genealogy: a root ancestor and a surname.
class GenealogyBook {
 public:
  int id() const;
  RoleId rootRoleId() const;
  void SetRootRoleId(RoleId roleId);
  std::string surname() const;
  void SetSurname(const std::string& surname);
};

}  // namespace qelmara
