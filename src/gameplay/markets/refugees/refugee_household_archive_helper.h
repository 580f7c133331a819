#pragma once

#include "messages/fwd.h"

namespace qelmara {

class RngScope;

// Adds servant households to a clan's records while a new world is built.
class RefugeeHouseholdArchiveHelper {
 public:
  static void AppendHouseholds(msg::RoleModule& roleModule, msg::FamilyInfo& family,
                               msg::GenealogyModule& genealogyModule, int householdCount, RngScope& rng);

 private:
  // A failure makes nobody.
  static bool TryAppendOne(msg::RoleModule& roleModule, msg::FamilyInfo& family, msg::GenealogyModule& genealogyModule,
                           int householdId, RngScope& rng);
};

}  // namespace qelmara
