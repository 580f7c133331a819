#pragma once

#include <string>

#include "base/ids.h"
#include "messages/fwd.h"

namespace qelmara {

// Writes books straight into the save root of a world that is still being built.
class GenealogyArchiveUtils {
 public:
  static msg::GenealogyModule& EnsureModule(msg::GameMainData& mainData);
  // Leaves the generation names alone. Null for an id below 1.
  static msg::GenealogyInfo* Upsert(msg::GenealogyModule& module, int id, RoleId rootRoleId,
                                    const std::string& surname);
  static msg::GenealogyInfo& Create(msg::GenealogyModule& module, RoleId rootRoleId, const std::string& surname);
  static msg::GenealogyInfo& CreatePersonal(msg::GenealogyModule& module, RoleId rootRoleId,
                                            const std::string& surname) {
    return Create(module, rootRoleId, surname);
  }

 private:
  static void EnsureNextIdAtLeast(msg::GenealogyModule& module, int minExclusive);
};

}  // namespace qelmara
