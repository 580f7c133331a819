#pragma once

#include "messages/fwd.h"

namespace qelmara {

class RoleBasic;

// Pre-school and education traits for the people whom the player does not raise.
class NpcDirectionTraitUtils {
 public:
  // On a record that is being made: no events and no chronicle.
  static void AssignOnCreate(msg::RoleInfo& role);
  static void AssignProtagonistStarterEducation(msg::RoleInfo& role);
  // Either id may be 0. The new trait drives out those that it excludes.
  static void ApplyTraitChange(msg::RoleInfo& role, int removeTraitId, int addTraitId);

  // The yearly steps, which act at one and at sixteen, and only outside the player's clan.
  static void TryGrantSchoolOnTurn(const RoleBasic* role);
  static void TryGrantEducationOnTurn(RoleBasic* role);
};

}  // namespace qelmara
